/// One background picture that gives way to the next with a short cross-fade, at its own size or covering the
/// view; a covering picture keeps covering when the view changes shape.
#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace qf {

class Image;

/// Half the height of the view that `node` is drawn in, in world units: the stand-in of an orthographic
/// camera's size for the canvas.
float OrthographicSize(const Node& node);

class BackgroundManager : public Component {
public:
    enum class Mode { NONE, CG };

    static constexpr float MAX_TIME = 0.5F;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

    /// No sprite clears the picture. In `CG` mode `size` gives only the shape, and the picture covers the
    /// view and is cropped on one side.
    void SetBG(Ref<Sprite> sprite, Vec2 size, Mode mode);

    Handle<Image> Background() const { return bg; }

private:
    Routine CrossFade();
    Vec2 CoverSize(Vec2 size) const;
    /// The view and the parent's scale that the cover size was worked out for.
    Vec3 ViewShape() const;

    /// The copy of the old picture that fades out over the new one.
    Handle<Node> oldObj;
    Handle<Image> bg;
    RoutineHandle fading;
    /// The shape of a covering picture; zero when the picture keeps its own size.
    Vec2 coverShape{0};
    Vec3 coveredView{0};
};

}  // namespace qf
