#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/base/math.h"

namespace qf {

/// A half-line. Distances along it are in lengths of `direction`.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    std::array<Vec3, 8> Corners() const;

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other, const Mat4& transform);

    /// How far along the ray it enters the box. A ray that starts inside doesn't enter.
    std::optional<float> Entry(const Ray& ray) const;
    /// False only when all of it is outside one side of the view that `toClip` projects to.
    bool MayBeSeen(const Mat4& toClip) const;
};

}  // namespace qf
