/// Base of everything that a canvas draws and that touches can hit.
#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/padding.h"
#include "engine/scene/component.h"

namespace qf {

/// A plain `Graphic` is invisible: an area that catches touches. Meshes are filled anew for every picture,
/// so changing a field is all it takes to change the look.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void FillMesh(CanvasMesh& /*mesh*/) const {}

    /// The rectangle that holds all of the mesh; a graphic is skipped while this is out of sight.
    virtual Rect Bounds() const;
    /// Whether the mesh leaves no part of `Bounds` out, which lets large pictures be drawn faster.
    virtual bool FillsItsBounds() const { return false; }

    /// `point` is in the node's units.
    virtual bool IsHitAt(Vec2 point) const;

    /// Fades the tint: a second colour, white at first, that `color` is multiplied by.
    virtual void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);
    virtual void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
    Color Tint() const;

    Color color;
    bool catchesTouches = true;
    /// Negative distances make the touch area larger than the node.
    Padding touchPadding;
    /// Adds light instead of covering what is behind.
    bool additive = false;

private:
    struct Fade {
        Color from;
        Color to;
        double start = 0;
        float seconds = 0;
        bool ignoresTimeScale = false;
    };

    Fade fade;
};

}  // namespace qf
