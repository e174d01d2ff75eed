/// The sun of a scene. It shines along its node's forward direction, for the cameras that see the node.
#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace qf {

class Light : public Component {
public:
    /// What a surface's colour is multiplied by in the sun, and out of it.
    Color color = Lighting().sun;
    Color ambient = Lighting().shade;

    void Describe(Fields& fields) override;

    Lighting CurrentLighting() const { return {-GetNode().Forward(), color, ambient}; }
};

}  // namespace qf
