/// A soft round shadow that lies level at its node.
#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace qf {

class BlobShadow : public Renderer {
public:
    BlobShadow();

    float radius = 0.5F;
    /// When set, it stays at this height in the world, and shrinks as its node rises above that.
    std::optional<float> ground;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;
};

}  // namespace qf
