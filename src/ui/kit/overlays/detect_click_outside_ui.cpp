/*
 * Checks the touches on every update and hands its own node to onDeselect; no touch, or two at
 * once, reports nothing.
 */
#include "ui/kit/overlays/detect_click_outside_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

namespace qf {

QF_COMPONENT(DetectClickOutsideUI);

void DetectClickOutsideUI::Update() {
    const auto touches = Input::Touches();
    if (touches.size() == 1 && !ScreenBounds(GetNode()).Contains(touches.front().position)) {
        CallIfSet(onDeselect, GetNode());
    }
}

}  // namespace qf
