/*
 * Has libcurl take a URL apart, accepts only the two WebSocket schemes, and shapes the pieces for
 * connecting and for the handshake.
 */
#include "engine/websocket/address.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace qf::websocket {
namespace {

/// Empty where the URL leaves the piece out.
std::string GetPiece(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    curl_url_get(url, piece, &text, 0);
    // The piece is allocated by libcurl and must go back through curl_free, after the return has
    // copied it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

}  // namespace

Address Address::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag admits schemes that libcurl itself can't transfer; the check below narrows them to
    // ws and wss.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        throw std::invalid_argument("Malformed URL");
    }
    const std::string scheme = GetPiece(parsed.get(), CURLUPART_SCHEME);
    const std::string host = GetPiece(parsed.get(), CURLUPART_HOST);
    const std::string port = GetPiece(parsed.get(), CURLUPART_PORT);
    const std::string query = GetPiece(parsed.get(), CURLUPART_QUERY);
    if (scheme != "ws" && scheme != "wss") {
        throw std::invalid_argument("Not a WebSocket URL");
    }

    const bool secure = scheme == "wss";
    const char* defaultPort = secure ? "443" : "80";
    return {
        .secure = secure,
        .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
        .port = port.empty() ? defaultPort : port,
        .authority = port.empty() ? host : host + ":" + port,
        .target = GetPiece(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query),
    };
}

}  // namespace qf::websocket
