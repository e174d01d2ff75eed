#pragma once

// Tests on segments in the ground plane; heights are ignored.

#include <algorithm>

#include "match_engine/vector3.h"

namespace qf::Utils {

constexpr double Clamp(double value, double min, double max) {
    return std::max(min, std::min(value, max));
}

/// The nearest point within the touch lines and goal lines, at the same height.
Vector3 ClampToField(const Vector3& point);

/// Whether the segments p1-p2 and p3-p4 meet. Touching counts; parallel segments never meet.
bool IsLineIntersectXY(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4);

/// The distance from p to the segment a-b.
double MinDistanceFromLineToPoint(const Vector3& a, const Vector3& b, const Vector3& p);

}  // namespace qf::Utils
