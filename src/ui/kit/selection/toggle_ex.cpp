/*
 * Adds a click event to a toggle, raised before the base class handles the click and only while
 * the toggle is usable.
 */
#include "ui/kit/selection/toggle_ex.h"

namespace qf {

QF_COMPONENT(ToggleEx);
QF_COMPONENT(ToggleAutoSelectParentScript);

void ToggleEx::OnPointerClick(const PointerEvent& event) {
    if (IsUsable()) {
        RaiseClick();
        Toggle::OnPointerClick(event);
    }
}

void ToggleAutoSelectParentScript::OnCreated() {
    GetComponent<Toggle>()->SetGroup(NodeOrComponent<ToggleGroup>(GetNode().ParentNode()));
}

}  // namespace qf
