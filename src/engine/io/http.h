/// HTTP and HTTPS requests that run beside the frame loop and finish on the main thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/io/json.h"
#include "engine/io/url.h"

namespace qf {

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    static HttpRequest PostJson(std::string url, const Json::Object& members);

    std::string url;
    /// A request with a content type is a POST of `body`.
    std::string contentType;
    std::string body;
    int redirectLimit = 32;
    /// For the whole request; 0 for none. One that cannot connect, or stalls, ends by itself anyway.
    double timeoutSeconds = 0;
    size_t maxReplyBytes = 64 * 1024 * 1024;
};

enum class HttpResult {
    Success,
    /// No whole reply came: no route, a refused certificate, a time-out, too many redirects.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// The reply was too large, or could not be decompressed.
    DataProcessingError,
};

struct HttpResponse {
    bool Succeeded() const { return result == HttpResult::Success; }

    HttpResult result = HttpResult::ConnectionError;
    /// 0 without a reply.
    int status = 0;
    /// What went wrong, in words; empty on success.
    std::string error;
    std::string url;
    std::string body;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

namespace Http {

/// Calls `done` in a later frame, unless `owner` is gone by then; the request runs to its end either
/// way. Certificates are always checked, and a redirect never leads from HTTPS to plain HTTP.
void Send(HttpRequest request, Owner owner, HttpCallback done);

/// For posts whose reply nobody reads.
void Send(HttpRequest request);

/// Trusts the certificates of a PEM file besides the system's; an empty path trusts no others.
/// Throws when the file cannot be read.
void TrustExtraRoot(const std::filesystem::path& pemFile);

/// The text of a PEM file of extra trusted certificates; nothing for an empty path. Throws when the file
/// cannot be read.
std::string ReadTrustRoot(const std::filesystem::path& pemFile);

}  // namespace Http
}  // namespace qf
