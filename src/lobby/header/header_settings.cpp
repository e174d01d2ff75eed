// The settings window as the header opens it.

#include "account/bind/bind_account.h"
#include "account/policy/policy_dialog.h"
#include "core/state/services.h"
#include "core/state/ui_factory.h"
#include "data/store/user_data.h"
#include "help_desk/help_desk_window.h"
#include "lobby/header/header_controller.h"
#include "lobby/settings/setting_window.h"
#include "notices/notice.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

// Logging out is raised only from the confirm action, so cancelling leaves the session alone.
void ConfirmLogout() {
    Utility::CurrentDialogBuilder().CreateConfirmDialog({
        .Title = "logout",
        .Content = "logout_desc",
        .Confirm = "confirm",
        .Close = "cancel",
        .OnConfirm = [] { Utility::CurrentUserData().InvokeOnLogout(); },
    });
}

}  // namespace

void HeaderController::OpenSetting() {
    resourceLoader.LoadAndNewUI("Setting", header, [this](const Handle<Node>& node) {
        const auto window = node->GetComponent<UISetting>();
        if (!window) {
            return;
        }
        // Starts from the values held in the user data; the actions added below must all be in
        // place before `param` goes to Setup.
        UISetting::Param param = UISetting::ParamOf(userData);
        param.OnLanguage = [node] { Utility::CurrentUIFactory().NewSelectLanguageDialog(node); };
        // The function is called right here, and what it returns becomes the action.
        param.OnPolicy = OpenPrivacyPolicy();
        // Logout, account binding and news are wrapped in ThenClose; the other actions are passed
        // without it.
        param.OnLogout = window->ThenClose(ConfirmLogout);
        param.OnBindAccount =
            window->ThenClose([] { CreateBindAccountDialog(Utility::CurrentDialogBuilder()); });
        param.OnDeleteAccount = [] { OpenDeleteAccount(Utility::CurrentDialogBuilder()); };
        param.OnNews = window->ThenClose([] { News::Show(Utility::CurrentDialogBuilder()); });
        param.OnContact = [node] { Utility::Contact(node); };
        window->Setup(param);
        // Settings are saved when the window is cleaned up, not at each change made in it.
        window->AddCleanupEvent(Guard([this] { userData.SaveSetting(); }));
    });
}

}  // namespace qf
