/// The button that screens bind their actions to: one click callback, and optionally one for a long press.
#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace qf {

/// Sits beside a `Button`, which gives the pressed and disabled looks. The callbacks live as long as the
/// button, so those of the window that holds it may capture a plain `this`.
class ButtonManager : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
public:
    /// In seconds of real time.
    static constexpr float HoldTime = 0.5F;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Replaces the click callback.
    virtual void AddListener(Action callback);
    void AddAndReplaceListener(Action callback) { AddListener(std::move(callback)); }
    void ButtonAction() { CallIfSet(clickCallback); }

    void Interatable(bool value);
    bool IsInteractable() const { return interactable; }

    void SetEnableHold(bool enable) { enableHold = enable; }
    void AddHoldListender(Action callback) { holdCallback = std::move(callback); }
    void ClearHoldListender() { holdCallback = nullptr; }

protected:
    void OnCreated() override;

private:
    Routine WaitForHold();

    Action clickCallback;
    Action holdCallback;
    RoutineHandle holdWait;
    bool isHold = false;
    bool enableHold = true;
    bool interactable = true;
    bool useAlphaMinimumThreshold = false;
};

/// Switches itself and its siblings off when clicked, so that a request cannot be sent twice.
class BlockingButton : public ButtonManager {
public:
    void Describe(Fields& fields) override;
    void AddListener(Action callback) override;

    void SetInteractableButtons(bool value);

private:
    std::vector<Handle<ButtonManager>> otherButtons;
};

}  // namespace qf
