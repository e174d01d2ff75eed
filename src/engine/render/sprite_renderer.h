/// Shows a sprite in the world, in its node's x-y plane or turned towards the camera.
#pragma once

#include "engine/render/renderer.h"

namespace qf {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    /// In the node's units; without it, a hundred of the sprite's design units make one.
    float height = 0;
    bool flipX = false;
    /// Faces every camera, keeping only the node's own turn about z.
    bool billboard = false;
    bool additive = false;
    /// Shows through whatever stands before it.
    bool onTop = false;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;
};

}  // namespace qf
