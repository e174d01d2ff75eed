#include "account/login_helper.h"

#include "core/state/analytics.h"
#include "services/sign_in/line_login.h"

namespace qf::LoginHelper {
namespace {

namespace FirebaseAuth = Vusk::FirebaseAuth;
namespace LineLogin = Vusk::LineLogin;

void Report(const std::string& step, const std::string& provider) {
    Utility::SendActivity("authen_" + step);
    Utility::SendActivity("authen_" + step + "_" + provider);
}

}  // namespace

void DoLineLogin(Owner owner, Action onComplete, Action onEmptyInfo, OnError onError) {
    Report("open", "line");
    LineLogin::Login(std::move(owner), [=](const std::string& status) {
        Report("begin", "line");
        if (status != "ok") {
            CallIfSet(onError, status);
        } else if (LineLogin::GetUserId().value_or("").empty() ||
                   LineLogin::GetAccessToken().value_or("").empty()) {
            Log::Warning("Line Login => UserId or Token is null");
            CallIfSet(onEmptyInfo);
        } else {
            Report("complete", "line");
            CallIfSet(onComplete);
        }
    });
}

void GoogleLogin(Owner owner, std::function<void(const FirebaseAuth::AuthCallback&)> onComplete,
                 Action onCancel, OnError onError) {
    Report("open", "google");
    const auto onAnswer = [=](FirebaseAuth::Result result, std::optional<FirebaseAuth::AuthCallback> user,
                              const std::string& error) {
        Report("begin", "google");
        switch (result) {
            case FirebaseAuth::Result::Complete:
                Report("complete", "google");
                user->DisplayName = user->DisplayName.substr(0, user->DisplayName.find(' '));
                CallIfSet(onComplete, *user);
                break;
            case FirebaseAuth::Result::Canceled:
                CallIfSet(onCancel);
                break;
            case FirebaseAuth::Result::Faulted:
                CallIfSet(onError, error);
                break;
        }
    };
    FirebaseAuth::SignIn(FirebaseAuth::Provider::Google, std::move(owner), onAnswer);
}

}  // namespace qf::LoginHelper
