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

namespace Harvo = Vusk::Auth::Harvo;

/// The application id that the game's Harvo ID logins carry.
constexpr const char* APP_ID = "qen";

Harvo::HARVOID::Callback HarvoAnswer(OnHarvoID onComplete, OnError onError, Action onClose) {
    return [=](const Harvo::HARVOID::LoginResult& result) {
        Report("begin", "harvoid");
        if (result.status == Harvo::HARVOID::StatusOK) {
            Report("complete", "harvoid");
            CallIfSet(onComplete, result);
        } else if (result.status == Harvo::HARVOID::StatusCancel) {
            CallIfSet(onClose);
        } else {
            CallIfSet(onError, result.status);
        }
    };
}

}  // namespace

void HarvoIDLogin(OnHarvoID onComplete, OnError onError, Action onClose) {
    Report("open", "harvoid");
    Harvo::HARVOID::Login(APP_ID, HarvoAnswer(std::move(onComplete), std::move(onError), std::move(onClose)));
}

void HarvoIDRegister(OnHarvoID onComplete, OnError onError, Action onClose) {
    Report("open", "harvoid");
    Harvo::HARVOID::Register(APP_ID,
                             HarvoAnswer(std::move(onComplete), std::move(onError), std::move(onClose)));
}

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
