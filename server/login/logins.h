/// Who may play which account: guests, the sign-in providers bound to accounts, and the frontend's tokens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/game/call.h"

namespace qf::server {

/// In the order of the client's binding flags.
enum class Provider { Facebook, Line, Apple, HarvoId, Google, Guest };

struct Credentials {
    Provider provider = Provider::Guest;
    /// Who the person is to the provider.
    std::string subject;
    std::string secret;
};

Credentials CredentialsOf(const request::LoginGuest& login);
Credentials CredentialsOf(const request::LoginLINE& login);
Credentials CredentialsOf(const request::LoginAppleID& login);
Credentials CredentialsOf(const request::LoginHarvoID& login);
Credentials CredentialsOf(const request::LoginGoogle& login);

/// The kind of secret under which a provider's stand-in issues the tokens that logins accept.
std::string TokenKind(Provider provider);

reply::NewUserData CreateGuestAccount(Realm& realm);

/// Nothing for wrong credentials. A provider's user gets an account at the first login. `mute` and
/// `language` replace the account's settings unless they are 255.
std::optional<reply::ForwardToFrontend> LogIn(Realm& realm, const Credentials& credentials, uint64_t mute,
                                              uint64_t language);

bool IsValid(Realm& realm, const wire::AccessToken& token);

/// Lets the provider's user log in to this account too.
void Bind(Call& call, const Credentials& credentials);
void SendBindings(Call& call);

void EraseAccount(Call& call);

}  // namespace qf::server
