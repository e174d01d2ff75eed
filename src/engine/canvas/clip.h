/// Hides, and keeps touches from, whatever sticks out of its node's rectangle.
#pragma once

#include "engine/canvas/padding.h"
#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace qf {

/// Applies to the children; a graphic on the same node is left whole, to serve as the frame.
class Clip : public Component, public CanvasModifier {
public:
    void Describe(Fields& fields) override;
    void Modify(CanvasContext& context) const override;
    bool SparesOwnNode() const override { return true; }

    Padding padding;
};

}  // namespace qf
