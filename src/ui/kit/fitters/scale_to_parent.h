/// Scales a node that was designed at one size to the width of its parent.
#pragma once

#include "engine/canvas/layout.h"

namespace qf {

class ScaleToParent : public LayoutController {
public:
    void Arrange(Axis axis) override;
};

}  // namespace qf
