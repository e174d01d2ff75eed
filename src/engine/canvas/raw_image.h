/// Shows a texture as it is: a downloaded picture, a repeating pattern or what a camera draws.
#pragma once

#include "engine/assets/texture.h"
#include "engine/canvas/graphic.h"

namespace qf {

/// Shows nothing while it has no texture.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;
    bool FillsItsBounds() const override { return true; }

    Ref<Texture> texture;
    /// The part that is shown; beyond 0 to 1 the texture repeats.
    Vec2 uvOffset;
    Vec2 uvSize{1, 1};
};

}  // namespace qf
