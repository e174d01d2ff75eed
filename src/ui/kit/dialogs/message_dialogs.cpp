/*
 * Fills the bodies of message dialogs and leaves title and close button to a `UIDialog` frame. The
 * notice and the custom text find the frame on their own node, while the fatal error has it as a
 * field. Confirm buttons go through `ThenClose`, so the callback runs before the window closes.
 */
#include "ui/kit/dialogs/message_dialogs.h"

namespace qf {

QF_COMPONENT(UINoticeDialog);
QF_COMPONENT(UITextCustom);
QF_COMPONENT(UIFetalError);

void UINoticeDialog::Describe(Fields& fields) {
    fields("content", content);
}

void UINoticeDialog::Setup(std::string titleKey, std::string contentKey, Action onClose) {
    Setup(LocalizedString(std::move(titleKey)), LocalizedString(std::move(contentKey)), std::move(onClose));
}

void UINoticeDialog::Setup(ILocalizedString title, ILocalizedString text, Action onClose) {
    // Used without a check: a `UIDialog` must sit on the same node.
    const Handle<UIDialog> frame = GetComponent<UIDialog>();
    frame->SetTitle(std::move(title));
    frame->AddCloseEvent(std::move(onClose));
    content->SetText(std::move(text));
}

void UITextCustom::Describe(Fields& fields) {
    fields("content", content);
    fields("confirmText", confirmText);
    fields("confirm", confirm);
}

void UITextCustom::Setup(const Param& param) {
    content->SetText(param.Content, param.args);
    confirmText->SetText(param.Confirm);
    // This closes through the body and not through the frame's button, so `OnClose` does not run
    // after a confirmation.
    confirm->AddListener(ThenClose(param.OnConfirm));

    const Handle<UIDialog> frame = GetComponent<UIDialog>();
    frame->SetTitle(param.Title);
    frame->SetEnableCloseButton(!param.HideClose);
    frame->AddCloseEvent(param.OnClose);
}

void UIFetalError::Describe(Fields& fields) {
    fields("dialog", dialog);
    fields("content", content);
    fields("confirm", confirm);
}

void UIFetalError::Setup(std::string contentKey, Action callback) {
    content->SetText(std::move(contentKey));
    confirm->AddListener(ThenClose(std::move(callback)));
    dialog->SetEnableCloseButton(false);
}

}  // namespace qf
