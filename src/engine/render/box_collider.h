/// Boxes that rays can hit, for picking things in the world.
#pragma once

#include <limits>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/layer_mask.h"
#include "engine/scene/component.h"

namespace qf {

class BoxCollider;

inline constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Handle<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

class BoxCollider : public Component {
public:
    /// In the node's space.
    Vec3 center;
    Vec3 size{1, 1, 1};

    void Describe(Fields& fields) override;

    /// Misses when the collider isn't running, and when the ray starts inside it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED_DISTANCE);
};

namespace Physics {

/// The nearest hit among the colliders on the given layers.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED_DISTANCE,
                                  LayerMask layers = ALL_LAYERS);

}  // namespace Physics
}  // namespace qf
