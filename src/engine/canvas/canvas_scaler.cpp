/*
 * Turns the ratios of screen to reference size into one scale, chosen by the mode.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>
#include <glm/common.hpp>

namespace qf {

QF_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, Mode mode) {
    // Raising both sizes to at least 1 avoids a division by zero and a scale of zero when either
    // has no extent.
    const Vec2 ratios = glm::max(screen, Vec2(1)) / glm::max(reference, Vec2(1));
    switch (mode) {
        case Mode::Shrink:
            return std::max(ratios.x, ratios.y);
        case Mode::MatchWidth:
            return ratios.x;
        case Mode::MatchHeight:
            return ratios.y;
        case Mode::Expand:
            break;
    }
    return std::min(ratios.x, ratios.y);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution);
    fields("mode", mode);
}

}  // namespace qf
