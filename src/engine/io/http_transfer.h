/// One request as libcurl runs it. Private to this library.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/io/http.h"

namespace qf {

class HttpTransfer {
public:
    /// `trustedRoots` is PEM text that replaces the system's roots unless it is empty.
    HttpTransfer(HttpRequest request, const std::string& trustedRoots);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// The PEM text of the roots that libcurl trusts by default.
    static std::string SystemRoots();

    CURL* Easy() const { return easy.get(); }

    /// Hands out the response, once.
    HttpResponse Finish(CURLcode outcome);

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }
    void SetLimits();
    void SetBody();

    const HttpRequest request;
    std::string received;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace qf
