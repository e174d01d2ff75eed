/*
 * Fills a dialog with two answers from one Param: the texts, then the button actions, which
 * ThenClose wraps, and last the title and close event of the UIDialog on the same node.
 */
#include "ui/kit/dialogs/confirm_dialog.h"

namespace qf {

QF_COMPONENT(UIConfirmDialog);

void UIConfirmDialog::Describe(Fields& fields) {
    fields("content", content);
    fields("confirmText", confirmText);
    fields("confirm", confirm);
    fields("closeText", closeText);
    fields("close", close);
}

void UIConfirmDialog::Setup(const Param& param) {
    content->SetText(param.Content, param.args);
    confirmText->SetText(param.Confirm);
    closeText->SetText(param.Close);
    confirm->AddListener(ThenClose(param.OnConfirm));
    close->AddListener(ThenClose(param.OnClose));

    const Handle<UIDialog> frame = GetComponent<UIDialog>();
    frame->SetTitle(param.Title);
    // The frame gets the same callback as the close button.
    frame->AddCloseEvent(param.OnClose);
}

}  // namespace qf
