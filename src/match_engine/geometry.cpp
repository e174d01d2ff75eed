/*
 * Answers planar questions about points and segments: clamping to the pitch, crossing, and
 * distance. The bounce code uses the crossing test to tell whether a ball's step went through a
 * goal line. The functions are pure and keep no state.
 */
#include "match_engine/geometry.h"

#include <cmath>

#include "match_engine/const.h"

namespace qf::Utils {

Vector3 ClampToField(const Vector3& point) {
    using Qen::Const::FIELD_HALF_HEIGHT;
    using Qen::Const::FIELD_HALF_WIDTH;
    return {Clamp(point.x, -FIELD_HALF_WIDTH, FIELD_HALF_WIDTH),
            Clamp(point.y, -FIELD_HALF_HEIGHT, FIELD_HALF_HEIGHT), point.z};
}

bool IsLineIntersectXY(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4) {
    const Vector3 first = p2 - p1;
    const Vector3 second = p4 - p3;
    const Vector3 offset = p1 - p3;
    const double denominator = first.x * second.y - first.y * second.x;
    if (denominator == 0) {
        return false;
    }

    // Both are fractions along their segment. A step from (60, 410) to (60, 430) against (56,
    // 420)-(280, 420) gives `alongFirst` 0.5 and `alongSecond` 4 / 224, so they meet.
    const double alongSecond = (first.x * offset.y - first.y * offset.x) / denominator;
    const double alongFirst = (offset.y * second.x - offset.x * second.y) / denominator;
    if (alongSecond < 0 || alongFirst < 0 || alongFirst > 1) {
        return false;
    }
    return alongSecond <= 1;
}

double MinDistanceFromLineToPoint(const Vector3& a, const Vector3& b, const Vector3& p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Catches a segment of zero length first, which would make the last line divide by zero. A
    // positive dot product means p lies beyond b.
    if ((dx == 0 && dy == 0) || dx * (p.x - b.x) + dy * (p.y - b.y) > 0) {
        return Length(VectorNoZ(p - b));
    }
    if (dx * (p.x - a.x) + dy * (p.y - a.y) < 0) {
        return Length(VectorNoZ(p - a));
    }
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / Length({dx, dy, 0});
}

}  // namespace qf::Utils
