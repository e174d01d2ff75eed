/// The bridge to the Google sign-in plug-in.
#pragma once

#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::Vusk::GoogleSignIn {

enum class Result { Completed, Canceled, Failed };

/// Completed: the ID token and the access token. Failed: the error in `p1`. Canceled: two empty texts.
using SignInCallback = std::function<void(Result result, const std::string& p1, const std::string& p2)>;

void Setup();

/// A sign-in that is still pending loses its callback to this one.
void SignIn(Owner owner, SignInCallback callback);
void SignOut();

}  // namespace qf::Vusk::GoogleSignIn
