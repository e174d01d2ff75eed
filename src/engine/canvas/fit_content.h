/// Sizes its node to the text or the layout on it.
#pragma once

#include "engine/canvas/layout.h"

namespace qf {

class FitContent : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Measure(Axis axis) override;

    bool width = false;
    bool height = false;
    Vec2 min;
    /// 0 for no limit.
    Vec2 max;
};

}  // namespace qf
