#include "server/login/login_routes.h"

#include "server/login/logins.h"

namespace qf::server {
namespace {

void RequireVersion(const Json& body) {
    // Not 401, on which the client would forget its stored login.
    if (body["version"].Integer<uint32_t>() != wire::PROTOCOL_VERSION) {
        throw WebRefusal{.text = "unknown protocol version"};
    }
}

uint64_t RequireNumber(const Json& body, std::string_view name) {
    const std::optional<uint32_t> number = body[name].Integer<uint32_t>();
    if (!number) {
        throw WebRefusal{.text = std::string(name) + " is not a number"};
    }
    return *number;
}

Credentials GuestOf(const Json& body) {
    return CredentialsOf(request::LoginGuest{.user_id = static_cast<uint32_t>(RequireNumber(body, "user_id")),
                                             .password = RequireText(body, "password")});
}

Credentials LineOf(const Json& body) {
    return CredentialsOf(request::LoginLINE{.line_id = RequireText(body, "line_id"),
                                            .access_token = RequireText(body, "access_token")});
}

Credentials AppleOf(const Json& body) {
    return CredentialsOf(request::LoginAppleID{.token = RequireText(body, "token")});
}

Credentials HarvoOf(const Json& body) {
    return CredentialsOf(request::LoginHarvoID{.email = RequireText(body, "email"),
                                               .access_token = RequireText(body, "access_token")});
}

Credentials GoogleOf(const Json& body) {
    return CredentialsOf(request::LoginGoogle{.google_id = RequireText(body, "google_id"),
                                              .access_token = RequireText(body, "access_token")});
}

void AddLogin(Routes& routes, Realm& realm, const char* path, Credentials (*credentialsOf)(const Json&)) {
    routes.PostJson(path, [&realm, credentialsOf](const Json& body) -> Json {
        RequireVersion(body);
        const auto forward = LogIn(realm, credentialsOf(body), RequireNumber(body, "force_mute"),
                                   RequireNumber(body, "force_lang"));
        if (!forward) {
            throw WebRefusal{HttpStatus::Unauthorized, "wrong credentials"};
        }
        const Json token = Json::Object{{"user_id", forward->token.user_id}, {"token", forward->token.token}};
        return Json::Object{{"host", forward->host}, {"token", token}};
    });
}

}  // namespace

void AddLoginRoutes(Routes& routes, Realm& realm) {
    routes.PostJson("/api/guest/create", [&realm](const Json& body) -> Json {
        RequireVersion(body);
        const reply::NewUserData guest = CreateGuestAccount(realm);
        return Json::Object{{"user_id", guest.user_id}, {"password", guest.password}};
    });
    AddLogin(routes, realm, "/api/guest/login", GuestOf);
    AddLogin(routes, realm, "/api/line/login", LineOf);
    AddLogin(routes, realm, "/api/appleid/login", AppleOf);
    AddLogin(routes, realm, "/api/harvoid/login", HarvoOf);
    AddLogin(routes, realm, "/api/google/login", GoogleOf);
}

}  // namespace qf::server
