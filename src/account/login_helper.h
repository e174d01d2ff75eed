/// Runs a provider's sign-in and reports its steps. Each flow ends in one of its callbacks, unless `owner` is
/// gone.
#pragma once

#include <functional>
#include <string>

#include "account/harvo_id/harvo_id.h"
#include "engine/base/event.h"
#include "services/sign_in/firebase_auth.h"

namespace qf::LoginHelper {

/// Gets a text key, or the provider's own message.
using OnError = std::function<void(const std::string& error)>;

/// After `onComplete`, the getters of `LineLogin` have the player's id and token.
void DoLineLogin(Owner owner, Action onComplete, Action onEmptyInfo, OnError onError);

using OnHarvoID = std::function<void(const Vusk::Auth::Harvo::HARVOID::LoginResult&)>;

/// Opens the Harvo ID pages on the OTP login. `onClose` runs when the player closes them.
void HarvoIDLogin(OnHarvoID onComplete, OnError onError, Action onClose);
/// The same, on the registration page.
void HarvoIDRegister(OnHarvoID onComplete, OnError onError, Action onClose);

/// The display name is cut at its first blank.
void GoogleLogin(Owner owner, std::function<void(const Vusk::FirebaseAuth::AuthCallback&)> onComplete,
                 Action onCancel, OnError onError);

}  // namespace qf::LoginHelper
