/// A control that has done its work, shown grey while it still answers a press.
#pragma once

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace qf {

/// Greys its node and everything below it while it is enabled; touches reach them as before.
class GreyLook : public Component, public CanvasModifier {
public:
    void Modify(CanvasContext& context) const override;
};

}  // namespace qf
