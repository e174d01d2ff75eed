/*
 * Brings the player into a session and out of it: errors, reconnects, the login scene, new guest
 * accounts and account deletion. An error handler first calls ExpectDisconnection, then SetupError
 * opens a dialog, and only the answer to that dialog starts a new login through loginController.
 * SendToLogin wipes the stored login before the login scene opens, while ClearUIState merely
 * reloads that scene if it is already showing. Match code sends its messages through
 * DoActionUntilConnectionEstablished, which holds an action back while there is no connection.
 */
#include "account/harvo_id/harvo_id.h"
#include "account/scene/create_guest_id.h"
#include "account/scene/scene_login.h"
#include "app/game.h"
#include "core/loading/scene_fade.h"
#include "core/state/window_controller.h"
#include "engine/io/prefs.h"
#include "net/client/connecting.h"
#include "services/device/native.h"
#include "services/sign_in/firebase_auth.h"
#include "services/support/capture_effect.h"
#include "services/support/capture_screenshot.h"
#include "ui/kit/overlays/loading.h"

namespace qf {
namespace {

constexpr std::string_view UNAUTHORIZED = "401";

/// Cuts the server's trace after its third ")".
std::string ErrorDetail(const std::string& content) {
    constexpr int SHOWN_FRAMES = 3;
    int frames = 0;
    // "a(b) c(d) e(f) g(h)" is cut to "a(b) c(d) e(f)". Content with fewer than three closing
    // brackets, empty content included, comes back whole.
    for (std::size_t at = 0; at < content.size(); ++at) {
        if (content[at] == ')' && ++frames == SHOWN_FRAMES) {
            return content.substr(0, at + 1);
        }
    }
    return content;
}

}  // namespace

void Game::OnRecvError(const std::string& code, const std::string& content, uint32_t reconnectTo) {
    ExpectDisconnection();
    SetupError("error_" + code, content, reconnectTo, [this] { ClearUIState(); });
}

void Game::OnRecvErrorLogin(const std::string& code, const std::string& content) {
    ExpectDisconnection();
    // Stays empty unless a player who is already logged in gets a 401; in that case closing the
    // dialog also clears the stored login and leads to the login scene.
    Action followUp;
    if (code == UNAUTHORIZED && loginController->AlreadyLogin()) {
        followUp = [this] { SendToLogin(); };
    }
    SetupError("error_" + code, content, CURRENT_SERVER, followUp);
}

void Game::SetupError(const std::string& code, const std::string& content, uint32_t reconnectTo,
                      Action callback) {
    // The lambda runs when the dialog is answered, long after this method has returned, so it
    // holds the target and the callback by value. A player who is not logged in gets no new login,
    // just the callback.
    NewErrorDialog(code, content, [this, reconnectTo, callback] {
        if (loginController->AlreadyLogin()) {
            if (reconnectTo == CURRENT_USER) {
                loginController->LoginWithCurrentUser();
            } else if (reconnectTo == CURRENT_SERVER) {
                loginController->LoginWithCurrentServer();
            }
        }
        CallIfSet(callback);
    });
    // Runs at once, while the lambda above still waits for the dialog.
    UIBlockingScreen::Close();
}

void Game::NewErrorDialog(const std::string& code, const std::string& content, Action callback) {
    CleanupTutorials();
    std::string text = ErrorDetail(content);
    if (!code.empty()) {
        // GetText hands back the key itself when it has no text for it. Such a code is shown with
        // the detail, as in "error_7 : at f(x)"; a code that has a text is passed on alone and the
        // detail is dropped.
        text = database.GetText(code) == code ? fmt::format("{} : {}", code, text) : code;
    }
    // With neither a code nor any content there is no dialog, and the callback is not run either.
    if (!text.empty()) {
        dialogBuilder->CreateFetalErrorDialog(text, Guard(std::move(callback)));
    }
}

void Game::ExpectDisconnection() {
    network->IgnoreReconnect();
    Morle::Connecting::CloseDelay();
}

void Game::ClearUIState() {
    if (World::Current().ActiveScene()->Name() == "Login") {
        LoadSceneLogin();
    }
}

void Game::LoadSceneLogin() {
    // One adapter for the login types below: bind_front fixes the type and leaves id, secret, mute
    // and language, in that order, to the scene. It is copied into each callback, so it may
    // outlive this method.
    const auto login = [this](LoginType type, const std::string& id, const std::string& secret, uint32_t mute,
                              uint32_t language) {
        loginController->Login(type, id, secret, {mute, language});
    };
    // Holds raw pointers to objects that Game owns, so Game must outlive the login scene.
    const SceneLoginState::StateParam param{
        .resourceLoader = &*resourceLoader,
        .database = &database,
        .userData = &userData,
        .dialogBuilder = &*dialogBuilder,
        .uiFactory = &*uiFactory,
        .DoLoginNewUser = [this] { loginController->NewGuestAccount(); },
        .DoLoginApple = [login](const std::string& token, uint32_t mute,
                                uint32_t language) { login(LoginType::Apple, token, "", mute, language); },
        .DoLoginLine = std::bind_front(login, LoginType::Line),
        .DoLoginHarvoID = std::bind_front(login, LoginType::HarvoID),
        .DoLoginGuest =
            [login](uint32_t id, const std::string& password, uint32_t mute, uint32_t language) {
                login(LoginType::Guest, std::to_string(id), password, mute, language);
            },
        .DoLoginGoogle = std::bind_front(login, LoginType::Google),
        .DoLoginWithCurrentUser = [this] { loginController->LoginWithCurrentUser(); },
    };
    // The parameters are captured by copy because the local ones are gone once this method
    // returns.
    Utility::NewSceneFadeDown([param] { SceneLogin::LoadScene(param); });
}

void Game::SendToLogin() {
    network->CleanupConnector();
    // The stored login has to be gone before the login scene loads, or the old account could still
    // be picked up from it. This key is built by LoginKey; the ones in the loop are used as
    // written.
    Prefs::DeleteKey(loginController->LoginKey(LoginController::USER_LOGIN));
    for (const char* key : {"LoginType", "LoginID", "FBLoginName", "APLoginName", "LineLoginName"}) {
        Prefs::DeleteKey(key);
    }
    Vusk::FirebaseAuth::SignOut();
    Vusk::Auth::Harvo::HARVOID::Logout();
    LoadSceneLogin();
}

void Game::OnRecvReconnect() {
    ExpectDisconnection();
    loginController->LoginWithCurrentUser();
}

void Game::OnRecvDialogCode(const std::string& code) {
    dialogBuilder->CreateNoticeDialog("notice", "dialog_" + code);
    UIBlockingScreen::Close();
}

void Game::ForwardToFrontend(const std::string& host, const wire::AccessToken& token) {
    loginController->LoginFrontend(host, token);
}

void Game::NewUserData(uint32_t userId, const std::string& password) {
    const std::string username = std::to_string(userId);
    Log::Info("new guest {}", username);
    loginController->DoSaveCurrentUserLogin(
        UserLogin{.type = LoginController::LOGIN_GUEST, .username = username, .password = password});
    // The account holds the server's default settings until its first login. A player who leaves before
    // starting comes back through the stored login, which forces nothing; the language chosen here is kept
    // by the first settings that arrive for this account, unless another phone has chosen one for it since.
    Prefs::SetString(loginController->LoginKey(NEW_GUEST), username);

    // Mute and language are read when the player starts, not when the window is built, so a change
    // made in between still counts.
    const auto start = [this, username, password] {
        const LoginController::Option option{.Mute = userData.GetMasterMute(),
                                             .Language = static_cast<uint32_t>(userData.GetLanguage())};
        loginController->Login(LoginType::Guest, username, password, option);
    };
    const UICreateGuestID::Param param{username, password, [this] { CaptureGuestScreen(); }, start};
    WindowController::CreateUI<UICreateGuestID>(
        UICreateGuestID::PATH, this,
        [param](const Handle<UICreateGuestID>& window) { window->Setup(param); });
    UIBlockingScreen::Close();
}

void Game::CaptureGuestScreen() {
    CaptureScreenshot::Capture("Qen_guest.png", this, [this](const std::string& status, const auto&) {
        if (status == "ok") {
            // A successful capture leaves attemptCapture alone. Failure, success, failure gives
            // the storage text, the effect, then the settings text, because the counter is a
            // member and is not reset here.
            CaptureEffect::Play();
        } else if (attemptCapture++ == 0) {
            Vusk::Native::Toast(database.GetText("login_screenshot_storage"));
        } else {
            Vusk::Native::Toast(database.GetText("login_screenshot_settings"));
        }
    });
}

void Game::OnRecvDeleteAccountComplete() {
    // Confirming and closing share this action, so either way out of the dialog logs the player
    // out.
    const Action logOut = [this] { userData.InvokeOnLogout(); };
    dialogBuilder->CreateTextCustomDialog({.Title = "notice",
                                           .Content = "delete_account_complete",
                                           .Confirm = "confirm",
                                           .HideClose = true,
                                           .OnConfirm = logOut,
                                           .OnClose = logOut});
}

void Game::DoActionUntilConnectionEstablished(Action callback) {
    if (network->IsConnecting()) {
        callback();
        return;
    }
    network->GetReconnect().Cleanup();
    // Registered before the dialog opens, because the login that its answer starts is what can
    // bring the connection back. AddOnce keeps the action from being sent again at a later
    // reconnect.
    network->GetGameEvent().OnConnectionEstablished.AddOnce(this, std::move(callback));
    SetupError("internet_problem", "", CURRENT_SERVER);
}

}  // namespace qf
