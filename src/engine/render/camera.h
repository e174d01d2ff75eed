/// Shows the 3D world from its node's place, on the screen or in a texture.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/bounds.h"
#include "engine/render/layer_mask.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace qf {

class Camera : public Component {
public:
    /// Of the running cameras that draw on the screen: the one tagged "MainCamera", or else the first drawn.
    static Handle<Camera> Main();
    /// The running cameras, by rising depth.
    static std::vector<Handle<Camera>> All();

    /// From bottom to top, in degrees.
    float fieldOfView = 45;
    bool orthographic = false;
    /// Half the view's height.
    float orthographicSize = 5;
    /// On a narrower picture than this the view grows taller, so that nothing is lost at the sides.
    float narrowestAspect = 0;
    float nearClip = 0.3F;
    float farClip = 1000;

    /// Deeper cameras draw later.
    int depth = 0;
    LayerMask cullingMask = ALL_LAYERS;
    /// When set, it sees only what is at or below this node, and no other camera sees that.
    Handle<Node> subject;

    /// Where it is clear, what was drawn before shows through.
    Color background = Color::From({0x7C, 0xCB, 0xF2, 0xFF});
    /// The colour that the background fades to at the top.
    std::optional<Color> sky;

    /// The part of the screen that it fills, in shares of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    /// When set, it fills this instead of the screen.
    Ref<Texture> target;

    void Describe(Fields& fields) override;

    Rect PixelRect() const;
    float Aspect() const;

    /// x and y from the bottom left, in shares of the picture or in pixels; z is the distance ahead.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// Starts on the near plane; its direction has unit length.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// Lit from over the viewer's left shoulder.
    View CurrentView() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The view's width and height at a distance.
    Vec2 ExtentAt(float distance) const;
    Mat4 Projection() const;
};

}  // namespace qf
