/*
 * Finds points on a Catmull-Rom curve, which passes through its waypoints, and turns them into
 * world positions.
 */
#include "engine/camera_rig/dolly.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace qf {

QF_COMPONENT(DollyPath);
QF_COMPONENT(TrackedDolly);

Vec3 DollyPath::PositionAt(float normalized) const {
    const int last = static_cast<int>(waypoints.size()) - 1;
    // Without two points there is no curve: the answer is the only waypoint, or the node's origin.
    if (last < 1) {
        return GetNode().TransformPoint(waypoints.empty() ? Vec3() : waypoints.front());
    }

    const float along = Clamp01(normalized) * static_cast<float>(last);
    // At the far end of four waypoints `along` is 3; the cap keeps the index at 2, so the next
    // waypoint exists.
    const int index = std::min(ToInt(along), last - 1);
    const Vec3 from = waypoints[index];
    const Vec3 to = waypoints[index + 1];
    // The ends carry straight on, so that a path of two points is travelled evenly.
    const Vec3 before = index > 0 ? waypoints[index - 1] : 2.0F * from - to;
    const Vec3 after = index + 1 < last ? waypoints[index + 2] : 2.0F * to - from;
    return GetNode().TransformPoint(
        glm::catmullRom(before, from, to, after, along - static_cast<float>(index)));
}

}  // namespace qf
