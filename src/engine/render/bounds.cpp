/*
 * Answers questions about boxes: their corners, their growth, where a ray enters them and whether
 * a view may show them. Transforming and projecting both go through all eight corners, since a
 * turned box no longer lies along the axes.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace qf {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each bit of the index picks a side on one axis: 5 is binary 101, so it takes max.x,
        // min.y and max.z.
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

void Bounds::Include(const Bounds& other, const Mat4& transform) {
    // An empty box has its limits at the extremes of float, and its corners would blow this one
    // up.
    if (other.IsEmpty()) {
        return;
    }
    for (const Vec3& corner : other.Corners()) {
        Include(Vec3(transform * Vec4(corner, 1)));
    }
}

// Narrows the stretch of the ray that lies between the box's planes, axis by axis. A box from 1 to
// 2 on x, met from 0 with direction 2, is entered at 0.5 and left at 1.
std::optional<float> Bounds::Entry(const Ray& ray) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these planes never crosses them, so it either misses outright or
        // leaves the stretch as it was.
        if (speed != 0) {
            enter = std::max(enter, std::min(toMin / speed, toMax / speed));
            leave = std::min(leave, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

bool Bounds::MayBeSeen(const Mat4& toClip) const {
    if (IsEmpty()) {
        return false;
    }
    // One bit for each of the six sides. Only a side that all eight corners are beyond survives
    // the "and", so a box with corners beyond different sides still counts as visible.
    unsigned sidesAllAreBeyond = ~0u;
    for (const Vec3& corner : Corners()) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            beyond = beyond << 2 | (clip[axis] < -clip.w ? 1 : 0) | (clip[axis] > clip.w ? 2 : 0);
        }
        sidesAllAreBeyond &= beyond;
    }
    return sidesAllAreBeyond == 0;
}

}  // namespace qf
