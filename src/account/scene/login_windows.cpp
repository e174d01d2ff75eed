/*
 * Connects the buttons of the login windows to callbacks that the caller supplies. In each window
 * Describe ties field names to handles and has to come before Setup, which uses those handles
 * without a check. Beyond validating the guest form, the windows leave the login itself to the
 * callbacks.
 */
#include "account/scene/login_windows.h"

#include "account/login/user_login.h"
#include "engine/canvas/text_field.h"

namespace qf {
namespace {

// The listener is attached even when the button is hidden, so the flag only decides whether the
// button is there to press.
void Offer(ButtonManager& button, bool isSupported, Action action) {
    button.GetNode().SetActive(isSupported);
    button.AddListener(std::move(action));
}

}  // namespace

QF_COMPONENT(UILoginSelection);
QF_COMPONENT(UIOtherWayLogin);
QF_COMPONENT(UILoginGuest);

void UILoginSelection::Describe(Fields& fields) {
    fields("appleButton", appleButton);
    fields("lineButton", lineButton);
    fields("harvoIDButton", harvoIDButton);
    fields("googleButton", googleButton);
    fields("otherWayLogin", otherWayLogin);
}

void UILoginSelection::Setup(const Param& param) {
    Offer(*appleButton, param.SupportApple, param.OnAppleLogin);
    Offer(*lineButton, param.SupportLine, param.OnLineLogin);
    Offer(*googleButton, param.SupportGoogle, param.OnGoogleLogin);
    harvoIDButton->AddListener(param.OnHarvoIDLogin);
    otherWayLogin->AddListener(param.OnOtherWatLogin);
}

void UIOtherWayLogin::Describe(Fields& fields) {
    fields("loginGuest", loginGuest);
    fields("createGuestID", createGuestID);
    fields("back", back);
}

void UIOtherWayLogin::Setup(Action onLoginGuest, Action onCreateGuestID, Action onBack) {
    loginGuest->AddListener(std::move(onLoginGuest));
    createGuestID->AddListener(std::move(onCreateGuestID));
    back->AddListener(std::move(onBack));
}

void UILoginGuest::Describe(Fields& fields) {
    fields("username", username);
    fields("password", password);
    fields("login", login);
    fields("back", back);
}

void UILoginGuest::Setup(const Param& param) {
    // The lambda holds its own copy of param, since the caller's may be gone by the time the
    // button is pressed.
    login->AddListener([this, param] { Submit(param); });
    back->AddListener(param.OnBack);
}

// Checks the name before the password and reports one problem at a time: without an id, an empty
// password goes unmentioned. The name's text is read again only to choose between the two name
// warnings.
void UILoginGuest::Submit(const Param& param) const {
    const std::optional<uint32_t> userId = ParseGuestId(username->GetText());
    if (!userId) {
        CallIfSet(username->GetText().empty() ? param.OnWarnEmptyUserName : param.OnWarnNoIntUserName);
    } else if (password->GetText().empty()) {
        CallIfSet(param.OnWarnPassword);
    } else {
        CallIfSet(param.OnLogin, *userId, password->GetText());
    }
}

}  // namespace qf
