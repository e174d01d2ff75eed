#include "engine/io/crypto.h"
#include "server/login/logins.h"
#include "server/remote/remote.h"

namespace qf::server {
namespace {

constexpr size_t MAX_NAME_BYTES = 40;
constexpr size_t USER_ID_DIGITS = 32;

// The kinds of token that stand for an account's name, on the way to one that the game accepts.
constexpr auto GOOGLE_ID_TOKEN = "GoogleId";
constexpr auto GOOGLE_ACCESS_TOKEN = "GoogleAccess";
constexpr auto FIREBASE_REFRESH_TOKEN = "FirebaseRefresh";

std::string RequireName(const Json& body) {
    std::string name = RequireText(body, "account");
    if (name.empty() || name.size() > MAX_NAME_BYTES) {
        throw WebRefusal{.text = "the account's name is empty or too long"};
    }
    return name;
}

std::string RequireSubject(Realm& realm, std::string_view kind, const Json& body, std::string_view member) {
    std::optional<std::string> subject = realm.secrets.SubjectOf(kind, RequireText(body, member));
    if (!subject) {
        throw WebRefusal{HttpStatus::Unauthorized, "unknown token"};
    }
    return std::move(*subject);
}

/// The same for the same name, and different between providers.
std::string UserIdOf(Provider provider, const std::string& name) {
    return Crypto::Sha256Hex(TokenKind(provider) + "/" + name).substr(0, USER_ID_DIGITS);
}

void AddLine(Routes& routes, Realm& realm) {
    realm.sql.Run("CREATE TABLE IF NOT EXISTS line_users (id PRIMARY KEY, name)");
    routes.PostJson("/standin/line/login", [&realm](const Json& body) -> Json {
        RequireKey(body, "channel_id", realm.options.deployment.plugins.LineChannelID);
        const std::string name = RequireName(body);
        const std::string id = UserIdOf(Provider::Line, name);
        realm.sql.Run("REPLACE INTO line_users VALUES (?, ?)", {id, name});
        return Json::Object{{"user_id", id},
                            {"display_name", name},
                            {"access_token", realm.secrets.IssueToken(TokenKind(Provider::Line), id)}};
    });
    routes.PostJson("/standin/line/profile", [&realm](const Json& body) -> Json {
        const std::string id = RequireSubject(realm, TokenKind(Provider::Line), body, "access_token");
        return Json::Object{
            {"user_id", id},
            {"display_name", realm.sql.Text("SELECT name FROM line_users WHERE id = ?", {id}).value()}};
    });
}

void AddGoogle(Routes& routes, Realm& realm) {
    routes.PostJson("/standin/google/signin", [&realm](const Json& body) -> Json {
        const std::string name = RequireName(body);
        return Json::Object{{"id_token", realm.secrets.IssueToken(GOOGLE_ID_TOKEN, name)},
                            {"access_token", realm.secrets.IssueToken(GOOGLE_ACCESS_TOKEN, name)}};
    });
    routes.PostJson("/standin/firebase/signin", [&realm](const Json& body) -> Json {
        const std::string name = RequireSubject(realm, GOOGLE_ID_TOKEN, body, "id_token");
        if (name != RequireSubject(realm, GOOGLE_ACCESS_TOKEN, body, "access_token")) {
            throw WebRefusal{HttpStatus::Unauthorized, "the tokens are of different users"};
        }
        return Json::Object{{"user_id", UserIdOf(Provider::Google, name)},
                            {"display_name", name},
                            {"photo_url", ""},
                            {"refresh_token", realm.secrets.IssueToken(FIREBASE_REFRESH_TOKEN, name)}};
    });
    routes.PostJson("/standin/firebase/token", [&realm](const Json& body) -> Json {
        const std::string name = RequireSubject(realm, FIREBASE_REFRESH_TOKEN, body, "refresh_token");
        return Json::Object{{"id_token", realm.secrets.IssueToken(TokenKind(Provider::Google),
                                                                  UserIdOf(Provider::Google, name))}};
    });
}

}  // namespace

void AddProviderRoutes(Routes& routes, Realm& realm) {
    AddLine(routes, realm);
    AddGoogle(routes, realm);
}

}  // namespace qf::server
