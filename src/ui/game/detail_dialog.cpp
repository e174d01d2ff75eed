/*
 * Fills in the item dialog from text keys and a rank, with an optional count beside the picture.
 */
#include "ui/game/detail_dialog.h"

namespace qf {

QF_COMPONENT(UIDetailDialog);

void UIDetailDialog::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("nameText", nameText);
    fields("uiRate", uiRate);
    fields("descText", descText);
    fields("slot", slot);
    fields("amountText", amountText);
}

void UIDetailDialog::Setup(const Param& param) {
    nameText->SetText(param.name);
    uiRate->Setup(param.rank);
    descText->SetText(param.desc);
    // Clears the count of an earlier use, so `SetQuantity` has to be called after `Setup`.
    SetQuantity("");
}

void UIDetailDialog::SetQuantity(const std::string& quantity) {
    if (amountText) {
        amountText->GetNode().SetActive(!quantity.empty());
        // "3" reads "× 3"; for an empty quantity the node is already hidden.
        amountText->SetNonLocalizedText("\u00D7 " + quantity);
    }
}

}  // namespace qf
