/// Toggles with a little more to them.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"

namespace qf {

/// Raises `OnClick` for every click, before it flips.
class ToggleEx : public Toggle, public ClickSource {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

/// Puts the toggle beside it into the group on its parent.
class ToggleAutoSelectParentScript : public Component {
protected:
    void OnCreated() override;
};

}  // namespace qf
