/// Shows a sprite, or a plain colour when it has none.
#pragma once

#include "engine/assets/texture.h"
#include "engine/canvas/graphic.h"

namespace qf {

class Image : public Graphic {
public:
    enum class Type {
        Sliced,  ///< nine-sliced when the sprite has borders, else like `Simple`
        Simple,
        Tiled,
    };

    /// The direction in which the picture appears as `fillAmount` grows; the radial ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;
    bool FillsItsBounds() const override;
    bool IsHitAt(Vec2 point) const override;

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    Ref<Sprite> sprite;
    /// Shown instead of `sprite` while it is set.
    Ref<Sprite> overrideSprite;
    Type type = Type::Sliced;
    /// Scales borders and tiles.
    float sliceScale = 1;
    /// A white image without a sprite is taken to be waiting for one, and is not drawn unless this is set.
    bool solid = false;
    bool preserveAspect = false;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    /// Touches pass through where the sprite is less opaque than this.
    float alphaHitThreshold = 0;

private:
    const Sprite* Shown() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    Rect DrawnRect() const;
};

}  // namespace qf
