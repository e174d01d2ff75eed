/*
 * Keeps a toggle's value, its two nodes and its group in step. A change runs through `Set`, which
 * shows the value and joins the group; a toggle that is on then has the group call `Set` on the
 * others. This ends there, because a toggle that is off switches nobody.
 */
#include "engine/canvas/toggle.h"

#include <algorithm>

namespace qf {

QF_COMPONENT(Toggle);
QF_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("group", group);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsUsable() && !mustStayOn) {
        SetIsOn(!isOn);
    }
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
    if (group) {
        std::erase(group->members, Handle<Toggle>(this));
    }
    group = value;
    JoinGroup(true);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
    JoinGroup(true);
}

void Toggle::Set(bool value, bool notifies) {
    if (value == isOn) {
        return;
    }
    isOn = value;
    ShowValue();
    // The others go off, and raise their events, before this toggle raises its own.
    JoinGroup(notifies);
    if (notifies) {
        onValueChanged.Invoke(value);
    }
}

void Toggle::JoinGroup(bool notifies) {
    if (!group) {
        return;
    }
    std::erase(group->members, nullptr);
    if (std::ranges::count(group->members, Handle<Toggle>(this)) == 0) {
        group->members.emplace_back(this);
    }
    if (isOn) {
        group->SwitchOffAllBut(this, notifies);
    }
}

void Toggle::ShowValue() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notifies) {
    // Goes through a copy, because `Set` leads back to `JoinGroup`, which erases from and appends
    // to `members`. A listener may also destroy a toggle meanwhile, hence the check of each
    // handle.
    for (const Handle<Toggle>& toggle : std::vector(members)) {
        if (toggle && toggle.Get() != kept) {
            toggle->Set(false, notifies);
        }
    }
}

}  // namespace qf
