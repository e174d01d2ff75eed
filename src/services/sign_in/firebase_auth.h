/// Sign-in with Google through Firebase Authentication, giving a Firebase user id and a fresh ID token.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "platform/sdk/firebase.h"

namespace qf::Vusk::FirebaseAuth {

enum class Provider { None, Google };
enum class Result { Complete, Canceled, Faulted };

struct AuthCallback {
    std::string UserId;
    std::string IdToken;
    std::string DisplayName;
    std::string PhotoUrl;
};

using Credential = sdk::Authentication::GoogleCredential;

/// `user` is set when the result is Complete, and `error` when it is Faulted.
using Callback =
    std::function<void(Result result, std::optional<AuthCallback> user, const std::string& error)>;

constexpr bool IsSupport() {
    return true;
}

Routine Setup();

void SignIn(Provider provider, Owner owner, Callback callback);
void SignInNative(const std::optional<Credential>& credential, Owner owner, Callback callback);

/// Signs out of Google and Firebase, and calls `callback` before it returns.
void SignOut(const Action& callback = {});

}  // namespace qf::Vusk::FirebaseAuth
