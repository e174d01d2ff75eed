/*
 * Signs the player in to Firebase by way of Google, in a chain of callbacks. GoogleSignIn yields
 * two strings, SignInNative trades them for a Firebase user, and FetchIdToken then gets the id
 * token that completes the answer. The first step that is cancelled or fails ends the chain and
 * reports its own result.
 */
#include "services/sign_in/firebase_auth.h"

#include "engine/base/enum_names.h"
#include "platform/sdk/sdks.h"
#include "services/firebase/firebase_core.h"
#include "services/sign_in/google_sign_in.h"

namespace qf::Vusk::FirebaseAuth {
namespace {

using User = sdk::Authentication::User;

sdk::Authentication& Auth() {
    return sdk::Current().GetAuthentication();
}

/// Tells `callback` of a cancelled or failed step, and returns whether there was one.
template <class T>
bool ReportIfEnded(const sdk::Answer<T>& answer, const Callback& callback) {
    if (answer.outcome == sdk::Outcome::Cancelled) {
        callback(Result::Canceled, std::nullopt, "");
    } else if (answer.outcome == sdk::Outcome::Failed) {
        callback(Result::Faulted, std::nullopt, answer.error);
    }
    return !answer.Succeeded();
}

void FetchIdToken(const User& user, const Owner& owner, const Callback& callback) {
    // The user and the callback are captured by value, because the answer may come after this call
    // has returned.
    Auth().RefreshIdToken(owner, [user, callback](const sdk::Answer<std::string>& token) {
        if (!ReportIfEnded(token, callback)) {
            callback(Result::Complete,
                     AuthCallback{user.userId, token.value, user.displayName, user.photoUrl}, "");
        }
    });
}

}  // namespace

Routine Setup() {
    Log::Info("FirebaseAuth Setup");
    co_await FirebaseCore::Setup();
    GoogleSignIn::Setup();
}

void SignIn(Provider provider, Owner owner, Callback callback) {
    // Other providers are refused before the call returns.
    if (provider != Provider::Google) {
        callback(Result::Faulted, std::nullopt, fmt::format("Provider {} not support", EnumName(provider)));
        return;
    }
    GoogleSignIn::SignIn(
        owner, [=](GoogleSignIn::Result result, const std::string& p1, const std::string& p2) {
            if (result == GoogleSignIn::Result::Completed) {
                SignInNative(Credential{p1, p2}, owner, callback);
            } else {
                // Here the first string is passed on as the error text; on completion the two
                // strings form the credential.
                callback(result == GoogleSignIn::Result::Canceled ? Result::Canceled : Result::Faulted,
                         std::nullopt, p1);
            }
        });
}

void SignInNative(const std::optional<Credential>& credential, Owner owner, Callback callback) {
    // A missing credential is reported as a fault at once, without a request to Firebase.
    if (!credential) {
        callback(Result::Faulted, std::nullopt, "invalid credential");
        return;
    }
    Auth().SignIn(*credential, owner, [=](const sdk::Answer<User>& user) {
        if (!ReportIfEnded(user, callback)) {
            FetchIdToken(user.value, owner, callback);
        }
    });
}

// The callback may be empty here, whereas SignIn and SignInNative need one that is set.
void SignOut(const Action& callback) {
    GoogleSignIn::SignOut();
    Auth().SignOut();
    CallIfSet(callback);
}

}  // namespace qf::Vusk::FirebaseAuth
