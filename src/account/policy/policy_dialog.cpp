#include "account/policy/policy_dialog.h"

#include "core/state/services.h"
#include "engine/io/prefs.h"
#include "platform/deployment/deployment.h"
#include "services/device/open_url.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

constexpr const char* ACCEPT_POLICY = "accept_policy";

Action OpenLegalPage(const char* path) {
    return [path] { OpenUrlExtension::OpenUrl(Deployment::Current().addresses.publisherSite + path); };
}

}  // namespace

QF_COMPONENT(UIPolicyDialog);

Action OpenPrivacyPolicy() {
    return OpenLegalPage("/legal/privacy-policy/");
}

void UIPolicyDialog::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("tosBtn", tosBtn);
    fields("policyBtn", policyBtn);
    fields("confirmBtn", confirmBtn);
}

void UIPolicyDialog::Setup(Action onTOS, Action onPolicy, Action onConfirm) {
    tosBtn->AddListener(std::move(onTOS));
    policyBtn->AddListener(std::move(onPolicy));
    confirmBtn->AddListener(ThenClose(std::move(onConfirm)));
}

void CreatePolicyDialog(const DialogBuilder& builder, std::function<void(Node& dialog)> onOpened) {
    // Over the windows, so that a window that loads after it cannot cover it.
    builder.Load<UIPolicyDialog>(
        "Dialogs/PolicyDialog",
        [onOpened = std::move(onOpened)](UIPolicyDialog& dialog) {
            dialog.Setup(OpenLegalPage("/legal/terms-of-service/"), OpenPrivacyPolicy(),
                         [] { Prefs::SetInt(ACCEPT_POLICY, 1); });
            CallIfSet(onOpened, dialog.GetNode());
        },
        /*isOverlay=*/true);
}

bool Utility::CheckAcceptPolicyRequest(std::function<void(Node& dialog)> onOpened) {
    if (!Prefs::HasKey(ACCEPT_POLICY)) {
        Prefs::SetInt(ACCEPT_POLICY, 0);
    }
    if (Prefs::GetInt(ACCEPT_POLICY) == 1) {
        return false;
    }
    CreatePolicyDialog(CurrentDialogBuilder(), std::move(onOpened));
    return true;
}

}  // namespace qf
