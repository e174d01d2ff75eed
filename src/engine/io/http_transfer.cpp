/*
 * Sets up a curl handle for one request, collects the reply and turns the outcome into an
 * HttpResponse. The constructor gives curl pointers to this object and its members, so the object
 * must stay in place while the handle lives. During the transfer curl passes the body to Receive
 * piece by piece; Finish comes after that.
 */
#include "engine/io/http_transfer.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/io/files.h"

namespace qf {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 20;
constexpr long STALL_TIMEOUT_SECONDS = 60;
constexpr long FIRST_ERROR_STATUS = 400;

/// A proxy named in the environment cannot reach a server on this machine.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (listed == nullptr) {
        listed = std::getenv("NO_PROXY");
    }
    const std::string hosts = listed != nullptr ? listed : "";
    // This option overrides the environment's list, so the listed hosts are joined to the local
    // ones. A lone "*" turns proxies off for all hosts and has that meaning only as the whole
    // text.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest toSend, const std::string& trustedRoots) : request(std::move(toSend)) {
    if (!easy) {
        throw std::bad_alloc();
    }
    Set(CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals, which do not mix well with threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // curl copies string options, so a temporary will do here; the request body in SetBody is not
    // copied.
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!trustedRoots.empty()) {
        curl_blob roots{const_cast<char*>(trustedRoots.data()), trustedRoots.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &roots);
    }
    SetLimits();
    SetBody();
}

void HttpTransfer::SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http://") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
    Set(CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    // Less than 1 byte a second for 60 seconds counts as a stall, so a slow download that keeps
    // moving goes on.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
    // 2.5 seconds become 2500, and 0 means no limit to curl.
    Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
}

void HttpTransfer::SetBody() {
    if (request.contentType.empty()) {
        return;
    }
    // curl keeps only a pointer to the list. The member is declared before the handle and so is
    // destroyed after it.
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    Set(CURLOPT_HTTPHEADER, headers.get());
    // With the size given, the body may contain zero bytes. Setting the fields is what makes the
    // request a POST.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_POSTFIELDS, request.body.data());
}

std::string HttpTransfer::SystemRoots() {
    // The probe is never run; it only serves to ask curl for the path of its default certificate
    // file.
    const HttpTransfer probe({}, "");
    const char* file = nullptr;
    curl_easy_getinfo(probe.Easy(), CURLINFO_CAINFO, &file);
    return file != nullptr ? Files::Read(file).value_or("") : "";
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t total = size * count;
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as DataProcessingError. A reply of exactly maxReplyBytes still passes.
    if (self.received.size() + total > self.request.maxReplyBytes) {
        return 0;
    }
    self.received.append(bytes, total);
    return total;
}

HttpResponse HttpTransfer::Finish(CURLcode outcome) {
    HttpResponse response{.url = request.url};
    if (outcome != CURLE_OK) {
        const bool isAboutData = outcome == CURLE_WRITE_ERROR || outcome == CURLE_BAD_CONTENT_ENCODING;
        response.result = isAboutData ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
        // curl does not fill the buffer for each failure, so the general text for the code stands
        // in.
        response.error = errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(outcome);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The body is kept for error statuses too: a 404 carries its status, an error text and
    // whatever the server sent.
    response.body = std::move(received);
    response.result = status < FIRST_ERROR_STATUS ? HttpResult::Success : HttpResult::ProtocolError;
    if (!response.Succeeded()) {
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

}  // namespace qf
