/// Asks the player to accept the terms of service and the privacy policy.
#pragma once

#include <functional>

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class DialogBuilder;

class UIPolicyDialog : public UICloseable {
public:
    void Describe(Fields& fields) override;
    void Setup(Action onTOS, Action onPolicy, Action onConfirm);

private:
    Handle<ButtonManager> tosBtn;
    Handle<ButtonManager> policyBtn;
    Handle<ButtonManager> confirmBtn;
};

/// A button's action that opens the page in the browser.
Action OpenPrivacyPolicy();

/// `onOpened`, when set, gets the dialog once it shows.
void CreatePolicyDialog(const DialogBuilder& builder, std::function<void(Node& dialog)> onOpened = {});

namespace Utility {

/// Opens the policy dialog unless the player has confirmed it before; true when it opens.
bool CheckAcceptPolicyRequest(std::function<void(Node& dialog)> onOpened = {});

}  // namespace Utility
}  // namespace qf
