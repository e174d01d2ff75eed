#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "data/tables/enum_text.h"
#include "engine/io/crypto.h"
#include "server/login/logins.h"
#include "server/remote/remote.h"

namespace qf::server {
namespace {

constexpr auto CODE_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr size_t CODE_LENGTH = 4;
constexpr int64_t CODE_SECONDS = 600;
constexpr int64_t CODE_TRIES = 5;
constexpr auto CODE_SECRET = "HarvoCode";
constexpr size_t MIN_PASSWORD_LENGTH = 8;
/// A token lasts until the password is reset; the reply needs a number all the same.
constexpr int64_t TOKEN_SECONDS = INT32_MAX;

/// One of the service's status texts. Unlike a `WebRefusal` it keeps what was written, so that wrong tries
/// count.
struct Denial {
    std::string status;
};

void DenyUnless(bool condition, const char* status) {
    if (!condition) {
        throw Denial{status};
    }
}

/// One form post to the service.
class Visit {
public:
    Visit(Realm& realm, const std::string& body) : realm(realm), form(UrlText::DecodeForm(body)) {}

    Json::Object AskToRegister() {
        const std::string email = Email();
        DenyUnless(!IsRegistered(email), "email exists");
        return MailCode("register", email);
    }

    Json::Object Register() {
        const std::string password = NewPassword();
        const std::string email = RedeemCode("register");
        DenyUnless(!IsRegistered(email), "email exists");
        realm.sql.Run("INSERT INTO harvo_users VALUES (?)", {email});
        realm.secrets.SetPassword(kind, email, password);
        return {};
    }

    Json::Object LogInWithPassword() {
        Field("app_id");
        const std::string email = RegisteredEmail();
        DenyUnless(realm.secrets.IsPassword(kind, email, Field("password")), "incorrect password");
        return Token(email);
    }

    Json::Object AskToLogIn() {
        Field("app_id");
        return MailCode("login", RegisteredEmail());
    }

    Json::Object LogInWithCode() { return Token(RedeemCode("login")); }

    Json::Object AskToReset() { return MailCode("reset", RegisteredEmail()); }

    Json::Object Reset() {
        const std::string password = NewPassword();
        const std::string email = RedeemCode("reset");
        realm.secrets.Forget(kind, email);
        realm.secrets.SetPassword(kind, email, password);
        return {};
    }

private:
    std::string Field(const std::string& name) const {
        std::string value = FormValue(form, name);
        if (value.empty()) {
            throw Denial{name + " required"};
        }
        return value;
    }

    std::string Email() const {
        const std::string email = Field("email");
        const auto isVisible = [](unsigned char letter) { return letter > ' '; };
        DenyUnless(std::ranges::count(email, '@') == 1 && std::ranges::all_of(email, isVisible),
                   "email required");
        return ToLowerAscii(email);
    }

    bool IsRegistered(const std::string& email) const {
        return realm.sql.Text("SELECT email FROM harvo_users WHERE email = ?", {email}).has_value();
    }

    std::string RegisteredEmail() const {
        std::string email = Email();
        DenyUnless(IsRegistered(email), "email not exists");
        return email;
    }

    std::string NewPassword() const {
        std::string password = Field("password");
        const auto isDigit = [](unsigned char letter) { return std::isdigit(letter) != 0; };
        DenyUnless(password.size() >= MIN_PASSWORD_LENGTH, "short password");
        DenyUnless(std::ranges::any_of(password, isDigit) && !std::ranges::all_of(password, isDigit),
                   "simple password");
        return password;
    }

    Json::Object MailCode(std::string_view purpose, const std::string& email) {
        const std::string id = Crypto::RandomIdentifier();
        const std::string code = Secrets::RandomText(CODE_ALPHABET, CODE_LENGTH);
        realm.sql.Run("REPLACE INTO harvo_codes VALUES (?, ?, ?, ?, ?)",
                      {email, id, purpose, now + CODE_SECONDS, CODE_TRIES});
        realm.secrets.SetPassword(CODE_SECRET, email, code);
        realm.AppendLine(OUTBOX_FILE,
                         fmt::format("To {}: your Harvo ID {} code is {}", email, purpose, code));
        return {{"id", id}};
    }

    /// The address that the code went to.
    std::string RedeemCode(std::string_view purpose) {
        const std::string id = Field("id");
        const std::string code = ToUpperAscii(Field("otp"));
        const std::optional<std::string> email = realm.sql.Text(
            "UPDATE harvo_codes SET tries = tries - 1 WHERE id = ? AND purpose = ? AND expires > ? AND tries "
            "> 0 RETURNING email",
            {id, purpose, now});
        DenyUnless(email.has_value(), "otp expired");
        DenyUnless(realm.secrets.IsPassword(CODE_SECRET, *email, code), "incorrect otp");
        realm.sql.Run("DELETE FROM harvo_codes WHERE id = ?", {id});
        realm.secrets.Forget(CODE_SECRET, *email);
        return *email;
    }

    Json::Object Token(const std::string& email) {
        return {{"access_token", realm.secrets.IssueToken(kind, email)}, {"expires_in", TOKEN_SECONDS}};
    }

    Realm& realm;
    const FormFields form;
    const std::string kind = TokenKind(Provider::HarvoId);
    const int64_t now = static_cast<int64_t>(realm.Now());
};

}  // namespace

void AddHarvoIdRoutes(Routes& routes, Realm& realm) {
    realm.sql.Run("CREATE TABLE IF NOT EXISTS harvo_users (email PRIMARY KEY)");
    realm.sql.Run("CREATE TABLE IF NOT EXISTS harvo_codes (email PRIMARY KEY, id, purpose, expires, tries)");

    const auto add = [&](const std::string& path, Json::Object (Visit::*answer)()) {
        routes.Post("/harvo" + path, [&realm, answer](const WebRequest& request) {
            try {
                Visit visit(realm, request.body);
                return WebReply::Of(
                    Json::Object{{"status", "ok"}, {"message", "ok"}, {"data", (visit.*answer)()}});
            } catch (const Denial& denial) {
                return WebReply::Of(Json::Object{{"status", "error"}, {"message", denial.status}},
                                    HttpStatus::BadRequest);
            }
        });
    };
    add("/register/email/otp-request", &Visit::AskToRegister);
    add("/register/email/otp-confirm", &Visit::Register);
    add("/login/email/password", &Visit::LogInWithPassword);
    add("/login/email/otp-request", &Visit::AskToLogIn);
    add("/login/email/otp-confirm", &Visit::LogInWithCode);
    add("/reset-password/email/otp-request", &Visit::AskToReset);
    add("/reset-password/email/otp-confirm", &Visit::Reset);
}

}  // namespace qf::server
