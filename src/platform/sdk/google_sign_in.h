/// The Google sign-in plug-in, "vusk.googlesignin.GoogleSignInNative".
#pragma once

#include <functional>
#include <string>

namespace qf::sdk {

class GoogleSignInNative {
public:
    /// "vusk.googlesignin.GoogleSignInNativeCallback". Each sign-in ends in one of these, on the main thread.
    struct Callback {
        std::function<void()> OnSignInCanceled;
        std::function<void(const std::string& error)> OnSignInFailed;
        std::function<void(const std::string& idToken, const std::string& token)> OnSignInCompleted;
    };

    virtual ~GoogleSignInNative() = default;

    /// `callback` is kept for the rest of the run.
    virtual void Setup(Callback callback) = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
};

}  // namespace qf::sdk
