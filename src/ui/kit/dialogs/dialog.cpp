/*
 * Closes windows in a fixed order: the reaction to the button comes first, then the clean-up
 * actions, then the end of the node. Buttons wrapped by `ThenClose` and the frame's close button
 * both end in `DoClose`. Title and close button are optional, so a template may leave them out.
 */
#include "ui/kit/dialogs/dialog.h"

#include <utility>

#include "engine/canvas/button.h"

namespace qf {

QF_COMPONENT(CloseUIEvent);
QF_COMPONENT(UICloseable);
QF_COMPONENT(UIDialog);

void CloseUIEvent::DoClose() {
    closing = true;
    CleanUp();
    DestroyNode();
}

void CloseUIEvent::CleanUp() {
    // The list is emptied before the first action runs. `OnDestroyed` calls this again after
    // `DoClose`, and then finds nothing left to run.
    for (const Action& action : std::exchange(closeAction, {})) {
        RunLogged([&] { CallIfSet(action); });
    }
}

Action CloseUIEvent::ThenClose(Action action) {
    return Guard([this, action = std::move(action)] {
        // The node goes at the end of the frame: a second press before then must not act again.
        if (std::exchange(closing, true)) {
            return;
        }
        CallIfSet(action);
        DoClose();
    });
}

void UICloseable::Describe(Fields& fields) {
    fields("buttonClose", buttonClose);
    fields("closeObj", closeObj);
    fields("hideClose", hideClose);
}

void UICloseable::SetEnableCloseButton(bool enable) {
    if (closeObj) {
        closeObj->SetActive(enable);
    }
}

void UICloseable::OnCreated() {
    if (!buttonClose || !closeObj) {
        return;
    }
    if (hideClose) {
        closeObj->SetActive(false);
        return;
    }
    buttonClose->OnClick().Add(this, [this] {
        if (IsClosing()) {
            return;
        }
        closeEvent.Invoke();
        DoClose();
    });
}

void UIDialog::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("title", title);
    fields("titleObj", titleObj);
    fields("hideTitle", hideTitle);
}

void UIDialog::SetTitle(ILocalizedString localized) {
    if (title) {
        title->SetText(std::move(localized));
    }
}

void UIDialog::OnCreated() {
    // This override replaces the base's, so without the call the close button would get no
    // listener.
    UICloseable::OnCreated();
    if (titleObj) {
        titleObj->SetActive(!hideTitle);
    }
}

}  // namespace qf
