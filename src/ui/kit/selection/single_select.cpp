/*
 * Runs a radio group on top of independent toggles. Clicks and SetSelect both end in OnToggled,
 * which records the choice, switches the other toggles off and raises onSelectChange; only
 * deselection is handled in SetSelect itself. While ignoreEvent is set, OnToggled does nothing, so
 * the group's own corrections are not taken for choices. Selections made before creation wait and
 * are replayed by OnCreated.
 */
#include "ui/kit/selection/single_select.h"

#include <utility>

namespace qf {

QF_COMPONENT(SingleSelect);

void SingleSelect::Describe(Fields& fields) {
    fields("togglesList", togglesList);
    fields("startSelect", startSelect);
    fields("useStartSelect", useStartSelect);
}

void SingleSelect::OnCreated() {
    for (int index = 0; index < std::ssize(togglesList); ++index) {
        const Handle<Toggle> toggle = togglesList[index];
        toggle->SetInteractable(true);
        // Reset before the listener is added, so this does not reach OnToggled.
        toggle->SetIsOn(false);
        toggle->onValueChanged.Add(this,
                                   [this, toggle, index](bool isOn) { OnToggled(*toggle, index, isOn); });
    }
    isInited = true;
    for (const int index : std::exchange(waiting, {})) {
        SetSelect(index);
    }
}

void SingleSelect::Start() {
    // Any earlier SetSelect, replayed ones included, sets disableStart and so overrides the
    // default choice.
    if (useStartSelect && !disableStart) {
        SetSelect(startSelect < 0 ? FirstAvailable() : startSelect);
    }
}

bool SingleSelect::SetSelect(int index) {
    if (!isInited) {
        waiting.push_back(index);
        return true;
    }
    disableStart = true;
    if (index == selectTab) {
        return true;
    }
    if (index >= 0) {
        if (!IsAvailable(index)) {
            return false;
        }
        // Switched off quietly first, so the next line is a change from off to on; that change
        // calls OnToggled, which updates selectTab.
        SwitchQuietly(*togglesList[index], false);
        togglesList[index]->SetIsOn(true);
    } else if (selectTab != NONE && selectTab < std::ssize(togglesList) && togglesList[selectTab]) {
        SwitchQuietly(*togglesList[std::exchange(selectTab, NONE)], false);
        onSelectChange.Invoke(index);
    }
    return true;
}

void SingleSelect::ClearSelect() {
    // Must come before the clear, because SetSelect finds the chosen toggle through the list.
    SetSelect(NONE);
    togglesList.clear();
}

void SingleSelect::SetInteractable(bool isInteractable) {
    for (const Handle<Toggle>& toggle : togglesList) {
        toggle->SetInteractable(isInteractable);
    }
}

bool SingleSelect::IsAvailable(int index) const {
    // There is no lower bound here: callers must pass an index of 0 or more.
    return index < std::ssize(togglesList) && togglesList[index] && togglesList[index]->Interactable();
}

int SingleSelect::FirstAvailable() const {
    for (int index = 0; index < std::ssize(togglesList); ++index) {
        if (IsAvailable(index)) {
            return index;
        }
    }
    return NONE;
}

void SingleSelect::SwitchQuietly(Toggle& toggle, bool isOn) {
    // The former value is put back, not false, so a nested call does not end the silence of the
    // outer one.
    const bool wasIgnoring = std::exchange(ignoreEvent, true);
    toggle.SetIsOn(isOn);
    ignoreEvent = wasIgnoring;
}

void SingleSelect::OnToggled(Toggle& toggle, int index, bool isOn) {
    if (ignoreEvent) {
        return;
    }
    if (!isOn && index == selectTab) {
        // A click on the chosen toggle turns it off; it goes back on without an event, so clicks
        // cannot leave the group empty.
        SwitchQuietly(toggle, true);
    } else if (isOn && index != selectTab) {
        // Stored before the event, so listeners see the new index in Selected. With 0 chosen, a
        // click on 2 stores 2, switches toggle 0 off quietly and reports 2.
        selectTab = index;
        for (const Handle<Toggle>& other : togglesList) {
            if (other && other.Get() != &toggle) {
                SwitchQuietly(*other, false);
            }
        }
        onSelectChange.Invoke(index);
    }
}

}  // namespace qf
