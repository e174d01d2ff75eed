/*
 * Tells a click from a long press. Pointer down starts a wait, pointer up stops it, and a wait
 * that runs out calls the hold callback and marks the press, so that the click which follows is
 * dropped.
 */
#include "ui/kit/buttons/button_manager.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"

namespace qf {
namespace {

constexpr float ALPHA_HIT_THRESHOLD = 0.1F;

}  // namespace

QF_COMPONENT(ButtonManager);
QF_COMPONENT(BlockingButton);

void ButtonManager::Describe(Fields& fields) {
    fields("useAlphaMinimumThreshold", useAlphaMinimumThreshold);
}

void ButtonManager::OnCreated() {
    if (useAlphaMinimumThreshold) {
        GetComponent<Image>()->alphaHitThreshold = ALPHA_HIT_THRESHOLD;
    }
}

void ButtonManager::OnPointerDown(const PointerEvent&) {
    // Clears a mark left by a hold that no click followed; otherwise the next click would be lost.
    isHold = false;
    holdWait.Stop();
    if (interactable && enableHold && holdCallback) {
        holdWait = StartRoutine(WaitForHold());
    }
}

void ButtonManager::OnPointerUp(const PointerEvent&) {
    holdWait.Stop();
}

void ButtonManager::OnPointerClick(const PointerEvent&) {
    // A disabled button beside it ignores touches, and so does its manager.
    const Handle<Button> button = GetComponent<Button>();
    // The exchange stands first so that the mark is used up even when the button is off.
    if (!std::exchange(isHold, false) && interactable && (!button || button->Enabled())) {
        ButtonAction();
    }
}

void ButtonManager::AddListener(Action callback) {
    clickCallback = std::move(callback);
}

void ButtonManager::Interatable(bool value) {
    interactable = value;
    if (const Handle<Button> button = GetComponent<Button>()) {
        button->SetInteractable(value);
    }
}

Routine ButtonManager::WaitForHold() {
    co_await RealSeconds(HoldTime);
    // With a HoldTime of 0.5, a release after 0.3 seconds is a click, and one after 0.6 seconds is
    // only a hold.
    isHold = true;
    CallIfSet(holdCallback);
}

void BlockingButton::Describe(Fields& fields) {
    fields("otherButtons", otherButtons);
}

void BlockingButton::AddListener(Action callback) {
    ButtonManager::AddListener([this, callback = std::move(callback)] {
        // Switching off comes before the callback, so the callback can switch the buttons on
        // again.
        SetInteractableButtons(false);
        CallIfSet(callback);
    });
}

void BlockingButton::SetInteractableButtons(bool value) {
    Interatable(value);
    for (const Handle<ButtonManager>& other : otherButtons) {
        other->Interatable(value);
    }
}

}  // namespace qf
