/// The records in which a login is kept between runs.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

enum class LoginType { Guest, Line, Apple, HarvoID, Google };

struct UserLogin {
    template <class Archive>
    void serialize(Archive& archive) {
        archive(type, username, password, server_select);
    }

    /// One of the `LoginController::LOGIN_` codes.
    std::string type;
    std::string username;
    /// A guest's password, or a provider's token.
    std::string password;
    int32_t server_select = 0;
};

/// A guest's credentials, which outlast a logout.
struct UserGuestLogin {
    template <class Archive>
    void serialize(Archive& archive) {
        archive(username, password);
    }

    std::string username;
    std::string password;
};

/// Nothing unless `text` is a decimal 32-bit number. Blanks around it, as a paste leaves them, are ignored.
inline std::optional<uint32_t> ParseGuestId(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* last = text.data() + text.find_last_not_of(' ') + 1;
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data() + first, last, id);
    return error == std::errc() && end == last ? std::optional(id) : std::nullopt;
}

}  // namespace qf
