/*
 * Opens the window that binds a game account to a provider, and the one that deletes the account.
 * A press goes from the window's button through a handler of the Binding class, which either says
 * that the kind is bound or starts the provider's login and sends its result to the server. The
 * new state comes back through the subscription to the user data, not through the login's own
 * callback. The window keeps what is bound in its status pages, which are read again at each
 * press. Deletion compares a typed word with a key before the request is sent.
 */
#include "account/bind/bind_account.h"

#include "account/login_helper.h"
#include "core/state/services.h"
#include "engine/canvas/text_field.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "services/sign_in/apple_id.h"
#include "services/sign_in/line_login.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/buttons/grey_look.h"
#include "ui/kit/overlays/loading.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {
namespace {

namespace FirebaseAuth = Vusk::FirebaseAuth;
namespace LineLogin = Vusk::LineLogin;
using Vusk::Auth::Harvo::HARVOID;

// Keyed by their Thai wording; the text tables give each in every language.
constexpr const char* HARVO_ID_BOUND = "คุณได้ผูกบัญชีกับ HARVO ID แล้ว";
constexpr const char* LINE_BOUND = "คุณได้ผูกบัญชีกับ Line แล้ว";
constexpr const char* APPLE_BOUND = "คุณได้ผูกบัญชีกับ Apple แล้ว";
constexpr const char* GOOGLE_BOUND = "คุณได้ผูกบัญชีกับ Google แล้ว";
// Shown when the server's answer adds a kind; the texts above answer a press on a kind that was
// bound already.
constexpr const char* BOUND = "ผูกบัญชีสำเร็จ";
constexpr const char* GOOGLE_CANCELLED = "ยกเลิกเข้าสู่ระบบด้วย Google";

constexpr const char* HARVOID_APP_ID = "qen";
// Serves as the word to type, as the argument of the texts that ask for it and as the key that the
// input is compared with, so the three cannot differ.
constexpr const char* DELETE_KEY = "delete";

/// The handlers of one opening of the window.
class Binding {
public:
    // The builder is kept by reference and so has to outlive the window and its handlers.
    Binding(const DialogBuilder& builder, Handle<UIBindAccount> window) : builder(builder), window(window) {}

    // Wraps a kind's login so that it starts only while the kind is unbound. The returned handler
    // captures `this`, so the Binding must live as long as the buttons that hold the handler.
    UIBindAccount::OnBind AlreadyBound(const char* message, UIBindAccount::OnBind otherwise) const {
        return [this, message, otherwise = std::move(otherwise)](bool bound, ButtonManager& button) {
            if (bound) {
                builder.MessageDialog(message);
                // The window is held by a handle, which is tested because it may be empty by now.
                if (window) {
                    window->DoClose();
                }
            } else {
                CallIfSet(otherwise, bound, button);
            }
        };
    }

    void BindHarvoID(ButtonManager& button) const {
        // HARVOID::Open answers at once with a stored login that is still valid. Logging out first
        // makes the player name the account to bind instead of getting the last one again.
        if (HARVOID::IsLoggedIn()) {
            HARVOID::Logout();
        }
        LoginHelper::HarvoIDRegister(Guarded(&button,
                                             [this, &button](const HARVOID::LoginResult& result) {
                                                 // The result is captured by copy, so the request
                                                 // does not depend on the login's own object.
                                                 Send(button, [result] {
                                                     NetworkHelper::SendBindHarvoIDNew(
                                                         result.email, result.accessToken, HARVOID_APP_ID);
                                                 });
                                                 // Send has already run the request by this line, so
                                                 // the token is no longer needed in the preferences.
                                                 // The login served the binding and is not kept for a
                                                 // later one.
                                                 HARVOID::Logout();
                                             }),
                                     OnError(), {});
    }

    void BindLine(ButtonManager& button) const {
        LoginHelper::DoLineLogin(
            &button,
            [this, &button] {
                // The user id and token are read inside the login's callback, since before the
                // login there may be none. Both must be present here.
                Send(button, [] {
                    NetworkHelper::SendBindLINE(LineLogin::GetUserId().value(),
                                                LineLogin::GetAccessToken().value());
                });
            },
            {}, OnError());
    }

    void BindGoogle(ButtonManager& button) const {
        LoginHelper::GoogleLogin(
            &button,
            [this, &button](const FirebaseAuth::AuthCallback& user) {
                // The user is copied into the action, which takes both values from that one login.
                Send(button, [user] { NetworkHelper::SendBindGoogle(user.UserId, user.IdToken); });
            },
            [this] { builder.MessageDialog(GOOGLE_CANCELLED); }, OnError());
    }

private:
    LoginHelper::OnError OnError() const {
        // Captures the builder itself and not `this`, so the error handler does not depend on the
        // Binding's lifetime.
        return [&builder = builder](const std::string& error) { builder.LoginErrorDialog(error); };
    }

    /// The button stays off until the server's answer.
    void Send(ButtonManager& button, const Action& send) const {
        // Turned off before the request goes out, so that a second press cannot send it twice.
        button.Interatable(false);
        // Registered before sending, so that the answer cannot come ahead of its listener. The
        // answer's content is ignored here: refused or accepted, the button comes back, and the
        // subscription in CreateBindAccountDialog judges the outcome.
        builder.receiver.OnBindAccountData.AddOnce(
            &button, [&button](const std::vector<uint32_t>&) { button.Interatable(true); });
        send();
    }

    const DialogBuilder& builder;
    Handle<UIBindAccount> window;
};

}  // namespace

QF_COMPONENT(UIBindAccount);
QF_COMPONENT(UIDeleteAccountDialog);

void UIBindAccount::Describe(Fields& fields) {
    UIDialog::Describe(fields);
    fields("harvoIDButton", harvoIDButton);
    fields("lineButton", lineButton);
    fields("appleButton", appleButton);
    fields("googleButton", googleButton);
    fields("lineObj", lineObj);
    fields("appleObj", appleObj);
    fields("googleObj", googleObj);
    fields("status", status);
}

// The pages are set first because GetStatus reads them. Line, Apple and Google can be hidden where
// the platform lacks them; Harvo ID has no such switch.
void UIBindAccount::Setup(const Param& param) {
    UpdateStatus(param.Status);
    lineObj->SetActive(param.SupportLine);
    appleObj->SetActive(param.SupportApple);
    googleObj->SetActive(param.SupportGoogle);
    Offer(*harvoIDButton, BindAccounts::HarvoID, param.OnBindHarvoID);
    Offer(*lineButton, BindAccounts::Line, param.OnBindLine);
    Offer(*appleButton, BindAccounts::Apple, param.OnBindApple);
    Offer(*googleButton, BindAccounts::Google, param.OnBindGoogle);
}

// The status is asked for at the press and not here, so a kind bound while the window is open is
// treated as bound by the next press. The action is copied because the Param it comes from need
// not outlive Setup.
void UIBindAccount::Offer(ButtonManager& button, BindAccounts kind, const OnBind& action) {
    button.AddListener([this, kind, action, &button] { CallIfSet(action, GetStatus(kind), button); });
}

// Sets the pages first and the grey look second, since the second step reads the pages back
// through GetStatus. The loop stops at the shorter of the two lists and passes over kinds without
// a page.
void UIBindAccount::UpdateStatus(const UserData::BindFlags& flags) {
    for (std::size_t index = 0; index < flags.size() && index < status.size(); ++index) {
        if (status[index]) {
            status[index]->SetSelectPage(flags[index] ? 1 : 0);
        }
    }
    // A bound kind's button greys; pressed, it still says that the kind is bound.
    for (const auto& [kind, button] : {std::pair{BindAccounts::HarvoID, harvoIDButton},
                                       {BindAccounts::Line, lineButton},
                                       {BindAccounts::Apple, appleButton},
                                       {BindAccounts::Google, googleButton}}) {
        // A button may be missing from the window; its kind still has its page set above.
        if (button) {
            button->GetNode().GetOrAddComponent<GreyLook>()->SetEnabled(GetStatus(kind));
        }
    }
}

// The page is the window's only record of a kind. A flag that is set turns its page to 1, and this
// then returns true. A kind beyond the list or without a page counts as unbound, whatever the
// flags said.
bool UIBindAccount::GetStatus(BindAccounts kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return index < status.size() && status[index] && status[index]->GetSelectPage() == 1;
}

// Loads the window, subscribes it to changes of the bound kinds and then sets it up. `shown` holds
// the flags of the last update and is shared with the subscription, so that each answer is
// compared with the one before it.
void CreateBindAccountDialog(const DialogBuilder& builder, Action onBinded) {
    builder.Load<UIBindAccount>("BindAccount", [&builder, onBinded](UIBindAccount& window) {
        const Handle<UIBindAccount> handle = &window;
        const auto binding = std::make_shared<Binding>(builder, handle);
        UserData& user = builder.userData;
        const auto shown = std::make_shared<UserData::BindFlags>(user.GetAllBindAccount());
        user.SubscribeOnBindAccount(&window,
                                    [&builder, handle, onBinded, shown](const UserData::BindFlags& flags) {
                                        // A refused request answers with the kinds as they were: only a newly
                                        // bound kind is a success.
                                        bool isNew = false;
                                        // With flags {1, 0, 0} shown, an answer of {1, 1, 0} is
                                        // new at index 1 and counts as a success. The same {1, 0,
                                        // 0} again, or a kind that was removed, does not.
                                        for (std::size_t index = 0; index < flags.size(); ++index) {
                                            isNew = isNew || (flags[index] && !(*shown)[index]);
                                        }
                                        *shown = flags;
                                        // Runs for every answer, and before `onBinded`, so the
                                        // callback finds the window up to date.
                                        handle->UpdateStatus(flags);
                                        if (isNew) {
                                            builder.MessageDialog(BOUND);
                                            CallIfSet(onBinded);
                                        }
                                        // Outside the condition, because a refused request must
                                        // release the blocking screen too.
                                        UIBlockingScreen::Close();
                                    });
        // A kind that is bound gets its message; otherwise the Binding's login starts. Apple is
        // given no login here, so its handler only has something to say when the kind is bound.
        window.Setup({
            .Status = user.GetAllBindAccount(),
            .SupportLine = LineLogin::IsSupport(),
            .SupportApple = Vusk::AppleId::IsSupport(),
            .SupportGoogle = FirebaseAuth::IsSupport(),
            .OnBindHarvoID = binding->AlreadyBound(
                HARVO_ID_BOUND, [binding](bool, ButtonManager& button) { binding->BindHarvoID(button); }),
            .OnBindFacebook = {},
            .OnBindLine = binding->AlreadyBound(
                LINE_BOUND, [binding](bool, ButtonManager& button) { binding->BindLine(button); }),
            .OnBindApple = binding->AlreadyBound(APPLE_BOUND, {}),
            .OnBindGoogle = binding->AlreadyBound(
                GOOGLE_BOUND, [binding](bool, ButtonManager& button) { binding->BindGoogle(button); }),
        });
        // Ends the subscription with the window, as its callback uses the window's handle
        // unchecked. The capture of `binding` also keeps the Binding alive for the handlers that
        // hold its bare `this`; Apple's has no other owner.
        window.AddCleanupEvent([&user, handle, binding] { user.UnsubscribeOnBindAccount(handle.Get()); });
    });
}

// The dialog is a field here and not the base class, so there are no UIDialog fields to pass on
// first.
void UIDeleteAccountDialog::Describe(Fields& fields) {
    fields("dialog", dialog);
    fields("confirm", confirm);
    fields("cancel", cancel);
    fields("content", content);
    fields("placeholder", placeholder);
    fields("inputField", inputField);
}

// Shows the user id in the description and the key in the placeholder, so the player sees which
// account goes and what to type.
void UIDeleteAccountDialog::Setup(const Param& param) {
    dialog->SetTitle("delete_account");
    content->SetText("delete_account_desc", {std::to_string(param.UserId)});
    placeholder->SetText("delete_account_confirm_placeholder", {param.DeleteKey});
    // The listener copies the whole Param, since the reference ends with Setup and the press comes
    // later.
    confirm->AddAndReplaceListener(
        [this, param] { ValidateConfirmKey(param.DeleteKey, param.OnConfirmDelete, param.OnConfirmFailed); });
    cancel->AddListener([this] { dialog->DoClose(); });
    // Confirming is off while the field is empty; any other text enables it, and whether it is the
    // right word is decided at the press.
    const auto refresh = [this](const std::string& text) { confirm->Interatable(!text.empty()); };
    inputField->onValueChanged.Add(this, refresh);
    // Called once by hand, because the listener reacts to changes and the button must match the
    // field from the start.
    refresh(inputField->GetText());
}

// The comparison is exact and nothing is trimmed: with the key "delete", both "Delete" and "delete
// " lead to `onConfirmFailed`.
void UIDeleteAccountDialog::ValidateConfirmKey(const std::string& key, const Action& onConfirm,
                                               const Action& onConfirmFailed) const {
    CallIfSet(inputField->GetText() == key ? onConfirm : onConfirmFailed);
}

void CreateDeleteAccountDialog(const DialogBuilder& builder, UIDeleteAccountDialog::Param param) {
    builder.Open<UIDeleteAccountDialog>(DialogBuilder::Prefix + "DeleteAccountDialog", std::move(param));
}

// The builder is captured by reference in the failure handler, which runs after this function has
// returned, so it must outlive the dialog.
void OpenDeleteAccount(const DialogBuilder& builder) {
    CreateDeleteAccountDialog(
        builder, {.UserId = static_cast<uint32_t>(builder.userData.GetUserId()),
                  .DeleteKey = DELETE_KEY,
                  .OnConfirmDelete = NetworkHelper::SendDeleteAccount,
                  .OnConfirmFailed = [&builder] {
                      // Uses the placeholder's text again, with the same word, to tell the player
                      // what was expected.
                      builder.CreateTextCustomDialog({.Title = "notice",
                                                      .Content = "delete_account_confirm_placeholder",
                                                      .Confirm = "confirm",
                                                      .args = {DELETE_KEY}});
                  }});
}

}  // namespace qf
