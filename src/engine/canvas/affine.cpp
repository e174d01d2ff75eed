/*
 * Inverts a placement by dividing by its determinant, and finds the upright box around a placed
 * rectangle.
 */
#include "engine/canvas/affine.h"

#include <glm/common.hpp>

namespace qf {

std::optional<Vec2> Affine::Undo(Vec2 point) const {
    const float determinant = Determinant();
    // Besides zero, this turns away subnormal, infinite and NaN determinants, which would spoil
    // the division.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    const Vec2 from = point - origin;
    return Vec2(from.x * yAxis.y - from.y * yAxis.x, from.y * xAxis.x - from.x * xAxis.y) / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y);
    return {Apply(rect.Center()) - size * 0.5F, size};
}

}  // namespace qf
