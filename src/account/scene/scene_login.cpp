/*
 * Runs the title scene: LoadScene packs services and login callbacks into a state, and once
 * OnRecvState has it, the windows and logins read from it. An overlay with support, sound and
 * language controls loads beside a chain of windows, from the selection to the other ways and on
 * to the guest form, with a way back from each later one. A provider login obtains an id and a
 * token, remembers the provider in the preferences and calls the matching callback with the
 * current mute and language settings. Guest credentials go to their callback without being
 * remembered here.
 */
#include "account/scene/scene_login.h"

#include "account/login_helper.h"
#include "account/policy/policy_dialog.h"
#include "account/scene/login_overlay.h"
#include "account/scene/login_windows.h"
#include "core/loading/main_canvas.h"
#include "core/loading/scene_fade.h"
#include "core/state/analytics.h"
#include "core/state/ui_factory.h"
#include "core/state/window_controller.h"
#include "data/store/user_data.h"
#include "engine/io/prefs.h"
#include "help_desk/help_desk_window.h"
#include "services/sign_in/line_login.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/overlays/loading.h"
#include "ui/sound/bgm_player.h"

namespace qf {
namespace {

namespace FirebaseAuth = Vusk::FirebaseAuth;
namespace LineLogin = Vusk::LineLogin;

/// Keyed by its Thai wording; the text tables give it in every language.
constexpr const char* GOOGLE_CANCELLED = "ยกเลิกเข้าสู่ระบบด้วย Google";

// LoginID means something different for each LoginType: a user id for "line" and "gg", an e-mail
// address for "g2". The two are therefore written together, and a later login overwrites both.
void RememberProvider(const std::string& type, const std::string& id) {
    Prefs::SetString("LoginID", id);
    Prefs::SetString("LoginType", type);
}

}  // namespace

QF_COMPONENT(SceneLogin);

void SceneLogin::LoadScene(SceneLoginState::StateParam param) {
    SceneLoader::LoadScene("Login", std::make_shared<SceneLoginState>(std::move(param)));
}

// OnRecvState starts this fade without a check, so it has to exist before the state arrives.
void SceneLogin::OnCreated() {
    sceneFadeUp = Utility::NewSceneFadeUp();
}

void SceneLogin::OnRecvState(std::shared_ptr<SceneLoginState> received) {
    state = std::move(received);
    sceneFadeUp->StartFade();
    Utility::CreateMainCanvas();
    CreateLoginOverlay();
    CreateLoginSelection();
    BGMPlayerHelper::StopBGM();
}

void SceneLogin::CreateLoginOverlay() {
    // The overlay arrives through a callback, so a window may be ready before it; RaiseOverlay
    // skips its work until then.
    state->param.resourceLoader->LoadAndNewUI(UILoginOverlay, this, [this](const Handle<Node>& loaded) {
        UserData* user = state->param.userData;
        UIFactory* factory = state->param.uiFactory;
        overlay = loaded;
        overlay->GetComponent<LoginOverlay>()->Setup({
            .MuteState = user->GetMasterMute(),
            .CurrentLanguage = user->GetLanguage(),
            .OnSupport = [] { Utility::Contact(); },
            .OnMuteSound = [user](bool mute) { user->SetMasterMute(mute); },
            .OnSelectLanguage = [factory] { factory->NewSelectLanguageDialog(); },
        });
    });
}

// Can be reached each time the selection window opens, also on the way back from the other ways.
// Only the key's presence counts, and it is set once the dialog has been requested, not when a
// language is chosen.
void SceneLogin::OfferLanguageOnce(const Handle<Node>& covered) const {
    if (!Prefs::HasKey(HasShownSelectLanguage)) {
        state->param.uiFactory->NewSelectLanguageDialog(covered);
        Prefs::SetInt(HasShownSelectLanguage, 1);
    }
}

template <class Window>
void SceneLogin::OpenWindow(const char* path, std::function<void(Window&)> setUp) {
    // setUp is moved into the callback, which may run after OpenWindow has returned. The overlay
    // is raised last so that the new window does not cover it.
    WindowController::CreateUI<Window>(path, this, [this, setUp = std::move(setUp)](Handle<Window> window) {
        setUp(*window);
        RaiseOverlay();
    });
}

void SceneLogin::RaiseOverlay() const {
    if (overlay) {
        overlay->SetAsLastSibling();
    }
}

void SceneLogin::CreateLoginSelection() {
    OpenWindow<UILoginSelection>(UILoginSelectionPath, [this](UILoginSelection& window) {
        window.Setup({
            .SupportApple = false,
            .SupportLine = LineLogin::IsSupport(),
            .SupportGoogle = FirebaseAuth::IsSupport(),
            .OnAppleLogin = UIBlockingScreen::Show,
            .OnLineLogin = Guard([this] { LoginWithLine(); }),
            .OnHarvoIDLogin = Guard([this] { LoginWithHarvoID(); }),
            .OnGoogleLogin = Guard([this] { LoginWithGoogle(); }),
            .OnOtherWatLogin = Guard([this] { CreateOtherWayLogin(); }),
        });
        // On the first start the language comes first: its box stands in for the policy dialog, so that
        // the policy is read in the chosen language.
        const bool asksPolicy = Utility::CheckAcceptPolicyRequest(
            Guard([this](Node& policy) { OfferLanguageOnce(Handle<Node>(&policy)); }));
        // With a policy dialog, the callback above makes the offer and covers that dialog; without
        // one there is nothing to cover, hence the empty handle.
        if (!asksPolicy) {
            OfferLanguageOnce({});
        }
    });
}

void SceneLogin::CreateOtherWayLogin() {
    OpenWindow<UIOtherWayLogin>(UIOtherWayLoginPath, [this](UIOtherWayLogin& window) {
        // Copies the callback instead of capturing the scene, and puts up the blocking screen
        // before calling it.
        const auto createGuest = [newUser = state->param.DoLoginNewUser] {
            UIBlockingScreen::Show();
            CallIfSet(newUser);
        };
        window.Setup(Guard([this] { CreateLoginGuest(); }), createGuest,
                     Guard([this] { CreateLoginSelection(); }));
    });
}

void SceneLogin::CreateLoginGuest() {
    OpenWindow<UILoginGuest>(UILoginGuestPath, [this](UILoginGuest& window) {
        window.Setup({
            .OnWarnEmptyUserName = Notice("error_please_enter_userid"),
            .OnWarnNoIntUserName = Notice("error_only_numberic_userid"),
            .OnWarnPassword = Notice("error_please_enter_password"),
            .OnLogin = Guard([this](uint32_t userId, const std::string& password) {
                // Mute and language are read at the moment of login, so a change made in the
                // overlay while the form was open is included.
                CallIfSet(state->param.DoLoginGuest, userId, password, MuteOption(), LanguageOption());
            }),
            .OnBack = Guard([this] { CreateOtherWayLogin(); }),
        });
    });
}

void SceneLogin::LoginWithLine() {
    const auto onComplete = [this] {
        // Calling value() on an empty result throws, so this callback relies on running only after
        // a completed sign-in. The display name may be absent and then becomes an empty text.
        const std::string userId = LineLogin::GetUserId().value();
        Utility::SendActivity("login_line_complete");
        RememberProvider("line", userId);
        Prefs::SetString("LineLoginName", LineLogin::GetDisplayName().value_or(""));
        CallIfSet(state->param.DoLoginLine, userId, LineLogin::GetAccessToken().value(), MuteOption(),
                  LanguageOption());
        UIBlockingScreen::Close();
    };
    UIBlockingScreen::Show();
    Utility::SendActivity("login_line");
    LoginHelper::DoLineLogin(this, onComplete, UIBlockingScreen::Close,
                             [this](const std::string& error) { LoginErrorDialog(error); });
}

// HarvoIDLogin is not given the component, unlike the Line and Google calls, so the callbacks that
// use this go through Guard. The blocking screen goes up only once the result is in, not before
// the sign-in.
void SceneLogin::LoginWithHarvoID() {
    const auto onComplete = Guard([this](const Vusk::Auth::Harvo::HARVOID::LoginResult& result) {
        Utility::SendActivity("login_harvoid_complete");
        RememberProvider("g2", result.email);
        UIBlockingScreen::Show();
        CallIfSet(state->param.DoLoginHarvoID, result.email, result.accessToken, MuteOption(),
                  LanguageOption());
    });
    Utility::SendActivity("login_harvoid");
    LoginHelper::HarvoIDLogin(onComplete,
                              Guard([this](const std::string& error) { LoginErrorDialog(error); }),
                              UIBlockingScreen::Close);
}

void SceneLogin::LoginWithGoogle() {
    const auto onComplete = [this](const FirebaseAuth::AuthCallback& user) {
        Utility::SendActivity("login_google_complete");
        RememberProvider("gg", user.UserId);
        Prefs::SetString("GoogleLoginName", user.DisplayName);
        CallIfSet(state->param.DoLoginGoogle, user.UserId, user.IdToken, MuteOption(), LanguageOption());
        UIBlockingScreen::Close();
    };
    UIBlockingScreen::Show();
    Utility::SendActivity("login_google");
    // Cancelling uses the same dialog as an error, with a fixed text in place of the reported one.
    LoginHelper::GoogleLogin(
        this, onComplete, [this] { LoginErrorDialog(GOOGLE_CANCELLED); },
        [this](const std::string& error) { LoginErrorDialog(error); });
}

// The returned action owns the key and a copy of the builder's pointer, so it does not use the
// scene when it is called.
Action SceneLogin::Notice(std::string contentKey) const {
    return [dialogs = state->param.dialogBuilder, key = std::move(contentKey)] {
        dialogs->CreateNoticeDialog("notice", key);
    };
}

void SceneLogin::LoginErrorDialog(const std::string& error) const {
    state->param.dialogBuilder->LoginErrorDialog(error);
}

uint32_t SceneLogin::MuteOption() const {
    return state->param.userData->GetMasterMute() ? 1 : 0;
}

// Passes on the enum's own number, so renumbering the languages would change what the login
// callbacks receive.
uint32_t SceneLogin::LanguageOption() const {
    return static_cast<uint32_t>(state->param.userData->GetLanguage());
}

}  // namespace qf
