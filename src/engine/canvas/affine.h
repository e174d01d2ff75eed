/// A placement in the plane: what remains of a node's transform when it is seen from the front.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace qf {

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// Nothing when the placement flattens the plane.
    std::optional<Vec2> Undo(Vec2 point) const;

    /// The upright rectangle around the placed one.
    Rect Bounds(const Rect& rect) const;

    /// By how much lengths grow, on average.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

}  // namespace qf
