#include "server/login/logins.h"

#include "data/tables/enum_text.h"
#include "server/game/starter.h"

namespace qf::server {
namespace {

constexpr auto FRONTEND_TOKEN = "Frontend";
constexpr uint64_t NOT_FORCED = 255;
constexpr int64_t FIRST_USER_ID = 1001;
constexpr size_t GUEST_PASSWORD_LENGTH = 12;
/// Without the characters that look alike, since the player copies it from a picture.
constexpr auto GUEST_PASSWORD_ALPHABET = "abcdefghjkmnpqrstuvwxyz23456789";

uint32_t CreateAccount(Realm& realm) {
    const auto userId = static_cast<uint32_t>(
        realm.sql
            .Number("INSERT INTO accounts SELECT coalesce(max(seq) + 1, ?) FROM sqlite_sequence "
                    "WHERE name = 'accounts' RETURNING id",
                    {FIRST_USER_ID})
            .value());
    realm.Transact(userId, FillNewAccount);
    return userId;
}

bool AreGenuine(Realm& realm, const Credentials& credentials) {
    const std::string kind = TokenKind(credentials.provider);
    if (credentials.provider == Provider::Guest) {
        return realm.secrets.IsPassword(kind, credentials.subject, credentials.secret);
    }
    return realm.secrets.SubjectOf(kind, credentials.secret) == credentials.subject;
}

std::optional<int64_t> BoundAccount(Realm& realm, const Credentials& credentials) {
    return realm.sql.Number("SELECT account FROM bindings WHERE provider = ? AND subject = ?",
                            {TokenKind(credentials.provider), credentials.subject});
}

bool HasBinding(const Call& call, Provider provider) {
    return !call.realm.sql
                .Run("SELECT 1 FROM bindings WHERE account = ? AND provider = ?",
                     {call.userId, TokenKind(provider)})
                .empty();
}

void AddBinding(Realm& realm, uint32_t userId, const Credentials& credentials) {
    realm.sql.Run("INSERT INTO bindings VALUES (?, ?, ?)",
                  {userId, TokenKind(credentials.provider), credentials.subject});
}

uint32_t FindOrCreateAccount(Realm& realm, const Credentials& credentials) {
    if (const std::optional<int64_t> bound = BoundAccount(realm, credentials)) {
        return static_cast<uint32_t>(*bound);
    }
    const uint32_t userId = CreateAccount(realm);
    AddBinding(realm, userId, credentials);
    return userId;
}

}  // namespace

Credentials CredentialsOf(const request::LoginGuest& login) {
    return {Provider::Guest, std::to_string(login.user_id), login.password};
}

Credentials CredentialsOf(const request::LoginLINE& login) {
    return {Provider::Line, login.line_id, login.access_token};
}

Credentials CredentialsOf(const request::LoginAppleID& login) {
    // Nothing here issues such tokens, so none is genuine.
    return {Provider::Apple, "", login.token};
}

Credentials CredentialsOf(const request::LoginHarvoID& login) {
    return {Provider::HarvoId, ToLowerAscii(login.email), login.access_token};
}

Credentials CredentialsOf(const request::LoginGoogle& login) {
    return {Provider::Google, login.google_id, login.access_token};
}

std::string TokenKind(Provider provider) {
    return std::string(EnumName(provider));
}

reply::NewUserData CreateGuestAccount(Realm& realm) {
    Sql::Transaction transaction(realm.sql);
    const uint32_t userId = CreateAccount(realm);
    const Credentials guest{Provider::Guest, std::to_string(userId),
                            Secrets::RandomText(GUEST_PASSWORD_ALPHABET, GUEST_PASSWORD_LENGTH)};
    realm.secrets.SetPassword(TokenKind(guest.provider), guest.subject, guest.secret);
    AddBinding(realm, userId, guest);
    transaction.Commit();
    return {userId, guest.secret};
}

std::optional<reply::ForwardToFrontend> LogIn(Realm& realm, const Credentials& credentials, uint64_t mute,
                                              uint64_t language) {
    if (!AreGenuine(realm, credentials)) {
        return std::nullopt;
    }
    Sql::Transaction transaction(realm.sql);
    const uint32_t userId = FindOrCreateAccount(realm, credentials);
    realm.Transact(userId, [&](Call& call) {
        wire::UserSetting& setting = call.account.setting;
        if (mute != NOT_FORCED) {
            setting.music_mute = setting.sound_mute = mute != 0 ? 1 : 0;
        }
        if (language <= static_cast<uint64_t>(Language::ja)) {
            setting.lang = static_cast<uint32_t>(language);
        }
    });
    realm.secrets.Forget(FRONTEND_TOKEN, std::to_string(userId));
    const std::string token = realm.secrets.IssueToken(FRONTEND_TOKEN, std::to_string(userId));
    transaction.Commit();
    return reply::ForwardToFrontend{realm.socketAddress, {userId, token}};
}

bool IsValid(Realm& realm, const wire::AccessToken& token) {
    return realm.secrets.SubjectOf(FRONTEND_TOKEN, token.token) == std::to_string(token.user_id);
}

void Bind(Call& call, const Credentials& credentials) {
    Require(AreGenuine(call.realm, credentials), "bind_failed");
    if (BoundAccount(call.realm, credentials) != call.userId) {
        Require(!BoundAccount(call.realm, credentials) && !HasBinding(call, credentials.provider),
                "already_bound");
        AddBinding(call.realm, call.userId, credentials);
    }
    SendBindings(call);
}

void SendBindings(Call& call) {
    reply::BindAccountData flags;
    for (const Provider provider :
         {Provider::Facebook, Provider::Line, Provider::Apple, Provider::HarvoId, Provider::Google}) {
        flags.data.push_back(HasBinding(call, provider) ? 1 : 0);
    }
    call.Send(flags);
}

void EraseAccount(Call& call) {
    const std::string subject = std::to_string(call.userId);
    call.realm.secrets.Forget(TokenKind(Provider::Guest), subject);
    call.realm.secrets.Forget(FRONTEND_TOKEN, subject);
    call.realm.sql.Run("DELETE FROM accounts WHERE id = ?", {call.userId});
}

}  // namespace qf::server
