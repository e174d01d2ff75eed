/// Runs a provider's sign-in and reports its steps. Each flow ends in one of its callbacks, unless `owner` is
/// gone.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "services/sign_in/firebase_auth.h"

namespace qf::LoginHelper {

/// Gets a text key, or the provider's own message.
using OnError = std::function<void(const std::string& error)>;

/// After `onComplete`, the getters of `LineLogin` have the player's id and token.
void DoLineLogin(Owner owner, Action onComplete, Action onEmptyInfo, OnError onError);

/// The display name is cut at its first blank.
void GoogleLogin(Owner owner, std::function<void(const Vusk::FirebaseAuth::AuthCallback&)> onComplete,
                 Action onCancel, OnError onError);

}  // namespace qf::LoginHelper
