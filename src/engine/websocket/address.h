/// The pieces of a ws:// or wss:// URL.
#pragma once

#include <string>

namespace qf::websocket {

struct Address {
    bool secure = false;
    std::string host;  ///< An IPv6 address comes without its brackets.
    std::string port;
    std::string authority;  ///< Host and port as the Host header wants them.
    std::string target;     ///< Path and query.

    /// Throws std::invalid_argument if the URL is malformed or has another scheme.
    static Address Parse(const std::string& url);

    bool operator==(const Address&) const = default;
};

}  // namespace qf::websocket
