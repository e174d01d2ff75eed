/// Scales the root canvas beside it from the size it was designed for to the size of the screen.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class CanvasScaler : public Component {
public:
    enum class Mode {
        Expand,  ///< the canvas is never smaller than the reference, so the whole design shows
        Shrink,  ///< the canvas is never larger than the reference
        MatchWidth,
        MatchHeight,
    };

    /// Also holds for a root canvas without a scaler.
    static inline const Vec2 DESIGN_SIZE{1920, 1080};

    static float ScaleFor(Vec2 screen, Vec2 reference = DESIGN_SIZE, Mode mode = Mode::Expand);

    void Describe(Fields& fields) override;

    Vec2 referenceResolution = DESIGN_SIZE;
    Mode mode = Mode::Expand;
};

}  // namespace qf
