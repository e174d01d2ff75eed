/// Rails for virtual cameras.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qf {

/// A smooth curve through its waypoints, which are in the node's own space.
class DollyPath : public Component {
public:
    std::vector<Vec3> waypoints;

    void Describe(Fields& fields) override { fields("waypoints", waypoints); }

    /// The world position from 0 (the first waypoint) to 1 (the last); each stretch takes an equal share.
    Vec3 PositionAt(float normalized) const;
};

/// Puts the virtual camera of its node on a path, in place of following.
class TrackedDolly : public Component {
public:
    Handle<DollyPath> path;
    /// From 0 to 1.
    float pathPosition = 0;

    void Describe(Fields& fields) override {
        fields("path", path);
        fields("pathPosition", pathPosition);
    }
};

}  // namespace qf
