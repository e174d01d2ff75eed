/// A control that is on or off, and the group that keeps at most one of several on.
#pragma once

#include <vector>

#include "engine/canvas/selectable.h"

namespace qf {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` at once, and only on a change.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Handle<ToggleGroup> Group() const { return group; }
    void SetGroup(Handle<ToggleGroup> value);

    Event<bool> onValueChanged;

protected:
    void OnEnabled() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notifies);
    void JoinGroup(bool notifies);
    void ShowValue();

    bool isOn = false;
    Handle<ToggleGroup> group;
    /// Active only while the toggle is on, and only while it is off.
    Handle<Node> whenOn;
    Handle<Node> whenOff;
};

class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a click may switch off the one toggle that is on. Code always may.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notifies);

    std::vector<Handle<Toggle>> members;
};

}  // namespace qf
