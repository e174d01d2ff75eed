/*
 * Reports the chosen language, then closes the frame on the same node.
 */
#include "ui/kit/dialogs/select_language_dialog.h"

#include <utility>

#include "ui/kit/dialogs/dialog.h"

namespace qf {

QF_COMPONENT(UISelectLanguageDialog);

void UISelectLanguageDialog::Describe(Fields& fields) {
    fields("select", select);
}

void UISelectLanguageDialog::Setup(std::function<void(int)> onSelect) {
    // Cleared before the listener is added, so that the reset cannot reach `onSelect` as a choice.
    select->ClearSelect();
    select->onSelectChange.Add(this, [this, onSelect = std::move(onSelect)](int language) {
        CallIfSet(onSelect, language);
        GetComponent<UIDialog>()->DoClose();
    });
}

}  // namespace qf
