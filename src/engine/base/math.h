/// Vectors, rectangles and colours. Space is left-handed: x right, y up, z forward; angles are degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <string_view>

namespace qf {

// The build defines GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT_AXIS{1, 0, 0};
inline const Vec3 UP_AXIS{0, 1, 0};
inline const Vec3 FORWARD_AXIS{0, 0, 1};

struct Rect {
    /// The lower left corner.
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5F; }
    bool Contains(Vec2 point) const;
    /// The common area; its size is zero when there is none.
    Rect Intersect(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1; white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    static Color From(Color32 bytes);
    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" and the common colour names.
    static std::optional<Color> Parse(std::string_view text);

    Color32 ToBytes() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `part / whole` within 0 to 1; 1 when `whole` is not positive, so a fade of no length is complete.
inline float Progress(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 1;
}

/// Blends with `t` clamped to 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Truncates; NaN gives 0 and values beyond the type's range give its limit.
template <class Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Rounds halves to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);

/// The rotation whose z axis is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP_AXIS);

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
/// The inverse; the identity for a matrix that has none.
Mat4 Inverse(const Mat4& matrix);

}  // namespace qf
