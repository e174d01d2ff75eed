/// What a camera sees in one frame, and the light that it sees it in.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace qf {

/// Toon shading has two tones: a surface's colour times `sun` where the sun reaches it, times `shade`
/// elsewhere.
struct Lighting {
    Vec3 towardsSun;
    Color sun{1, 0.99F, 0.96F};
    Color shade{0.84F, 0.79F, 0.86F};
};

inline Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

struct View {
    Mat4 worldToClip;
    Vec3 position;
    Vec3 right = RIGHT_AXIS;
    Vec3 up = UP_AXIS;
    Vec3 forward = FORWARD_AXIS;
    bool orthographic = false;
    /// The view's height in world units, at a distance of 1 when it has perspective.
    float height = 1;

    Lighting lighting;
    Color background = Color::CLEAR;
    /// The colour that the background fades to at the top.
    std::optional<Color> sky;

    /// Not of unit length.
    Vec3 TowardsEye(Vec3 point) const { return orthographic ? -forward : position - point; }
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    Vec3 RightTurnedBy(float radians) const { return right * std::cos(radians) + up * std::sin(radians); }
    Vec3 UpTurnedBy(float radians) const { return up * std::cos(radians) - right * std::sin(radians); }
};

}  // namespace qf
