/*
 * Keeps the flags for pressed, hovered and interactable, and derives one `State` from them in
 * `CurrentState`. The methods that change a flag then call `Refresh`, which moves the `sink` node
 * and announces a new state. `Modify` asks `CurrentState` itself whenever the canvas is walked, so
 * the tint needs no announcement. The selected control is shared by all controls through
 * `RunState`, and one that is disabled or made not interactable gives the selection up.
 */
#include "engine/canvas/selectable.h"

#include <utility>

#include "engine/base/run_state.h"
#include "engine/canvas/canvas_group.h"

namespace qf {
namespace {

struct Selection {
    Handle<Selectable> control;
};

}  // namespace

QF_COMPONENT(Selectable);

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("sink", sink);
    fields("sinkDepth", sinkDepth);
    fields("pressedTint", pressedTint);
    fields("highlightedTint", highlightedTint);
    fields("greys", greys);
}

void Selectable::Modify(CanvasContext& context) const {
    switch (CurrentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            context.tint = context.tint * highlightedTint;
            break;
        case State::Pressed:
            context.tint = context.tint * pressedTint;
            break;
        case State::Disabled:
            // Only ever adds grey, so a control that doesn't grey itself stays grey below
            // something that does.
            context.isGrey |= greys;
            break;
    }
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    isPressed = IsUsable();
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    isPressed = false;
    Refresh();
}

void Selectable::ShowPressed(bool value) {
    isPressed = value && IsUsable();
    Refresh();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    Refresh();
    if (!value && Selected().Get() == this) {
        SetSelected(nullptr);
    }
}

bool Selectable::IsUsable() const {
    // The walk starts at the control's own node, and one locked group at any height is enough. A
    // disabled group locks nothing.
    for (const Node* above = &GetNode(); above != nullptr; above = above->ParentNode()) {
        const Handle<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) {
            return false;
        }
    }
    return interactable && IsRunning();
}

void Selectable::KeepLook(bool value) {
    keepsLook = value;
    Refresh();
}

Selectable::State Selectable::CurrentState() const {
    // Tested before `isPressed`, so a control that is locked during a press loses its pressed look
    // at once.
    if (!interactable) {
        return keepsLook ? State::Normal : State::Disabled;
    }
    if (isPressed) {
        return State::Pressed;
    }
    return isHovered ? State::Highlighted : State::Normal;
}

void Selectable::SetHovered(bool value) {
    isHovered = value;
    Refresh();
}

Handle<Selectable> Selectable::Selected() {
    return RunState<Selection>().control;
}

void Selectable::SetSelected(Handle<Selectable> control) {
    if (control == Selected()) {
        return;
    }
    // The new control is stored before the callbacks run, so `OnDeselected` already sees it as
    // selected.
    if (const Handle<Selectable> previous = std::exchange(RunState<Selection>().control, control)) {
        previous->OnDeselected();
    }
    // `OnDeselected` may itself have changed the selection; then this control is no longer the one
    // to tell.
    if (control && control == Selected()) {
        control->OnSelected();
    }
}

void Selectable::OnEnabled() {
    Refresh();
}

void Selectable::OnDisabled() {
    // Cleared before `Refresh`, so that a sunk node rises again.
    isPressed = false;
    isHovered = false;
    Refresh();
    if (Selected().Get() == this) {
        SetSelected(nullptr);
    }
}

void Selectable::Refresh() {
    const State state = CurrentState();
    const bool sinks = state == State::Pressed;
    // `isSunk` makes sure the shift is applied once and taken back once. Being relative, it
    // carries a depth of 6 from y 20 to 14 and back to 20.
    if (sink && std::exchange(isSunk, sinks) != sinks) {
        sink->SetAnchoredPosition(sink->AnchoredPosition() + Vec2(0, sinks ? -sinkDepth : sinkDepth));
    }
    // Stored before the event, so a listener that causes another `Refresh` doesn't get the same
    // state again.
    if (std::exchange(announced, state) != state) {
        onStateChanged.Invoke(state);
    }
}

}  // namespace qf
