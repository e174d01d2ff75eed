/// Keeps its node at one ratio of width to height.
#pragma once

#include "engine/canvas/layout.h"

namespace qf {

class AspectFit : public LayoutController {
public:
    enum class Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };

    void Describe(Fields& fields) override;
    void Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    Mode mode = Mode::FitInParent;
    /// 0 takes the ratio of the sprite that the node shows.
    float ratio = 0;

private:
    float Ratio() const;
};

}  // namespace qf
