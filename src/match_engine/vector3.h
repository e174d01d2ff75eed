#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace qf {

/// A point or a velocity of the match: x runs across the pitch, y along it, z is height.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator*(const Vector3& v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}

constexpr double Squared(double value) {
    return value * value;
}

constexpr Vector3 VectorNoZ(const Vector3& v) {
    return {v.x, v.y, 0};
}

/// The squared distance; with `noz`, in the ground plane.
constexpr double Distance2(const Vector3& a, const Vector3& b, bool noz = false) {
    const double planar = Squared(a.x - b.x) + Squared(a.y - b.y);
    return noz ? planar : planar + Squared(a.z - b.z);
}

inline double Length(const Vector3& v) {
    return std::sqrt(Squared(v.x) + Squared(v.y) + Squared(v.z));
}

/// A zero vector stays zero. Multiplying by the reciprocal would round differently and change matches.
inline Vector3 Unit(const Vector3& v) {
    constexpr double MIN_LENGTH = std::numeric_limits<float>::denorm_min();
    const double length = std::max(Length(v), MIN_LENGTH);
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace qf
