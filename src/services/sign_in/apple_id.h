/// Sign in with Apple, which this platform does not have: every request is refused at once.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

namespace qf::Vusk::AppleId {

// Gives callers the full sign-in interface with nothing behind it. IsSupport is false, and Setup
// and Destroy do nothing. Login calls its callback before it returns, with the state Revoked, an
// empty UserInfo and an error text.
enum class UserCredentialState { Revoked, Authorized, NotFound };
enum class UserDetectionStatus { LikelyReal, Unknown, Unsupported };

struct UserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string error;
    UserDetectionStatus userDetectionStatus{};
};

struct CallbackArgs {
    UserCredentialState credentialState{};
    UserInfo userInfo;
    std::string error;
};

using Callback = std::function<void(const CallbackArgs&)>;

constexpr bool IsSupport() {
    return false;
}

inline void Setup() {}
inline void Destroy() {}

inline void Login(const Callback& callback) {
    CallIfSet(callback, CallbackArgs{UserCredentialState::Revoked, {}, "not support in this platform"});
}

// The user id plays no part: the answer is the same refusal that Login gives.
inline void Credential(const std::string& /*userId*/, const Callback& callback) {
    Login(callback);
}

}  // namespace qf::Vusk::AppleId
