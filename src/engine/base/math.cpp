/*
 * Implements the geometry and colour functions, with a fixed answer for input that has no proper
 * one. Vectors too short to normalise become zero, and LookRotation relies on that to detect
 * missing or parallel directions. FromEuler and ToEuler share one turning order and must change
 * together.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace qf {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5F;
constexpr float BYTE_MAX = 255;

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr std::array<NamedColor, 13> NAMED_COLORS{{
    {"black", "#000000"},
    {"blue", "#0000FF"},
    {"clear", "#00000000"},
    {"cyan", "#00FFFF"},
    {"gray", "#808080"},
    {"green", "#008000"},
    {"grey", "#808080"},
    {"magenta", "#FF00FF"},
    {"orange", "#FFA500"},
    {"purple", "#800080"},
    {"red", "#FF0000"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"},
}};

/// Halves go to the even byte; adding a half first would also round 0.49999997 up.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * BYTE_MAX));
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    // The upper edges are excluded, so rectangles side by side do not both claim a point on their
    // common edge.
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersect(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // For x spans 0 to 2 and 5 to 6, the width is 2 - 5 = -3, which is raised to 0.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

Color Color::From(Color32 bytes) {
    return {bytes.r / BYTE_MAX, bytes.g / BYTE_MAX, bytes.b / BYTE_MAX, bytes.a / BYTE_MAX};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        // Names must match in lower case. The table's values all start with '#', so the call
        // recurses only once.
        const auto* named = std::ranges::find(NAMED_COLORS, text, &NamedColor::name);
        return named == NAMED_COLORS.end() ? std::nullopt : Parse(named->hex);
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        // "#F80" becomes "FF8800", and the next step makes it opaque as "FF8800FF".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so the end is reached only if
    // all eight are valid. Eight digits fill the 32 bits exactly and cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) {
        return std::nullopt;
    }
    const auto byteAt = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return From({byteAt(24), byteAt(16), byteAt(8), byteAt(0)});
}

Color32 Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    // Landing on the target itself prevents overshoot: from 10 to 4 in steps of 2.5 goes 7.5, 5,
    // 4.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP_AXIS) * glm::angleAxis(angles.x, RIGHT_AXIS) *
           glm::angleAxis(angles.z, FORWARD_AXIS);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float GIMBAL_LOCK = 0.99999F;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0F, 1.0F);
    Vec3 angles(std::asin(sinPitch), std::atan2(-axes[0].z, axes[0].x), 0);
    // Near a pitch of 90 degrees, yaw and roll turn about the same line and only their difference
    // is known. Roll then stays 0 and yaw takes it all: pitch 90, yaw 30, roll 10 reads back as
    // 90, 20, 0.
    if (std::abs(sinPitch) < GIMBAL_LOCK) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    }
    // Brings angles into 0 to 360, so -90 becomes 270.
    return glm::mod(glm::degrees(angles), 360.0F);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // Here `up` is zero or parallel to `forward`, so another helper direction is needed.
        // Looking straight up uses (0, 0, -1), which keeps x at (1, 0, 0).
        x = Normalized(glm::cross(std::abs(z.z) < 0.5F ? -FORWARD_AXIS * z.y + UP_AXIS * z.x : UP_AXIS, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and then the position, so a point is scaled, rotated and
    // moved in that order.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    // A scale of 0 on one axis makes the determinant 0; NaN, infinite and subnormal determinants
    // are turned away as well.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Mat4(1);
}

}  // namespace qf
