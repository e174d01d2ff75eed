/// Passwords and tokens, of which only hashes are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/storage/sql.h"

namespace qf::server {

/// A `kind` keeps the secrets of one service apart from the others'; a `subject` is whom they stand for.
class Secrets {
public:
    explicit Secrets(Sql& sql);

    void SetPassword(std::string_view kind, std::string_view subject, std::string_view password);
    bool IsPassword(std::string_view kind, std::string_view subject, std::string_view password);

    std::string IssueToken(std::string_view kind, std::string_view subject);
    std::optional<std::string> SubjectOf(std::string_view kind, std::string_view token);

    /// Drops the subject's password and tokens of that kind.
    void Forget(std::string_view kind, std::string_view subject);

    /// Text to be read and typed by a person, each character equally likely.
    static std::string RandomText(std::string_view alphabet, size_t length);

private:
    Sql& sql;
};

}  // namespace qf::server
