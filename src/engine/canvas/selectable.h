/// Base of the controls: knows whether it can be used and is being pressed, and shows both.
#pragma once

#include "engine/base/event.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace qf {

/// A disabled control ignores touches and looks as usual; one that isn't interactable is grey too.
class Selectable : public Component,
                   public CanvasModifier,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    void Describe(Fields& fields) override;
    void Modify(CanvasContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Active, enabled and interactable, and in no group that is locked.
    bool IsUsable() const;
    /// While kept, a control that isn't interactable still ignores touches but looks as usual, as one does
    /// that a guide points at.
    void KeepLook(bool value);

    State CurrentState() const;

    /// The mouse has come over the control or has left it.
    void SetHovered(bool value);

    /// The control that was last pressed or selected; pressing anything else clears it.
    static Handle<Selectable> Selected();
    static void SetSelected(Handle<Selectable> control);
    void Select() { SetSelected(this); }

    Event<State> onStateChanged;

    /// A node that moves down by `sinkDepth` while the control is pressed.
    Handle<Node> sink;
    float sinkDepth = 6;
    /// These apply to everything below the control.
    Color pressedTint{0.88F, 0.88F, 0.88F, 1};
    Color highlightedTint{1.05F, 1.05F, 1.05F, 1};
    bool greys = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnSelected() {}
    virtual void OnDeselected() {}

    /// Shows the pressed look without a touch, or takes it back.
    void ShowPressed(bool value);

private:
    void Refresh();

    bool interactable = true;
    bool isPressed = false;
    bool isHovered = false;
    bool isSunk = false;
    bool keepsLook = false;
    State announced = State::Normal;
};

}  // namespace qf
