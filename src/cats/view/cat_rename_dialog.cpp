/*
 * Keeps the confirm button in step with the input, so an empty name can't be sent. The name is
 * read from the field when the button is clicked, not when the dialog is set up.
 */
#include "cats/view/cat_rename_dialog.h"

#include <utility>

namespace qf {

QF_COMPONENT(UICatRenameDialog);

void UICatRenameDialog::Describe(Fields& fields) {
    fields("input", input);
    fields("confirm", confirm);
}

void UICatRenameDialog::Setup(std::function<void(const std::string&)> onConfirm,
                              const std::string& prefixText) {
    input->SetText(prefixText);
    confirm->Interatable(!prefixText.empty());
    input->onValueChanged.Add(this, [this](const std::string& text) { confirm->Interatable(!text.empty()); });
    confirm->AddListener(
        ThenClose([this, onConfirm = std::move(onConfirm)] { CallIfSet(onConfirm, input->GetText()); }));
}

}  // namespace qf
