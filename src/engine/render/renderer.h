/// Anything that a camera can see. Disable it to hide it.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace qf {

class Renderer : public Component {
public:
    /// Multiplies its colours; an alpha below 1 makes it see-through.
    Color color;
    /// Among see-through things, a higher order is drawn later, whatever its distance.
    int order = 0;

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("order", order);
    }

    /// Adds what it looks like in the list's view.
    virtual void Submit(DrawList& list) const = 0;

protected:
    /// The factor by which its node and those above it enlarge widths and sizes.
    float SizeScale() const { return glm::length(Vec3(GetNode().LocalToWorld()[0])); }
};

}  // namespace qf
