/*
 * Relays the outcome of a Google sign-in from the plug-in to the caller who asked last. Setup
 * registers the plug-in's handlers, SignIn stores a guarded callback in the run's state, and each
 * handler delivers through Answer, so Setup must run before an outcome can reach anyone.
 */
#include "services/sign_in/google_sign_in.h"

#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "platform/sdk/google_sign_in.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::GoogleSignIn {
namespace {

struct Pending {
    SignInCallback signInCallback;
};

// The callback is taken out before it is called, so it runs at most once, and it may itself call
// SignIn without losing the new callback.
void Answer(Result result, const std::string& p1 = "", const std::string& p2 = "") {
    CallIfSet(std::exchange(RunState<Pending>().signInCallback, nullptr), result, p1, p2);
}

}  // namespace

void Setup() {
    sdk::Current().GetGoogleSignIn().Setup({
        .OnSignInCanceled = [] { Answer(Result::Canceled); },
        .OnSignInFailed = [](const std::string& error) { Answer(Result::Failed, error); },
        .OnSignInCompleted = [](const std::string& idToken,
                                const std::string& token) { Answer(Result::Completed, idToken, token); },
    });
}

void SignIn(Owner owner, SignInCallback callback) {
    RunState<Pending>().signInCallback = Guarded(std::move(owner), std::move(callback));
    sdk::Current().GetGoogleSignIn().SignIn();
}

void SignOut() {
    sdk::Current().GetGoogleSignIn().SignOut();
}

}  // namespace qf::Vusk::GoogleSignIn
