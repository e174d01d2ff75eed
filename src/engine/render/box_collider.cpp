/*
 * Finds where rays hit boxes that their nodes may turn and scale. `BoxCollider::Raycast` tests one
 * box in its node's space, and `Physics::Raycast` runs that over the world's colliders and keeps
 * the nearest hit.
 */
#include "engine/render/box_collider.h"

#include "engine/scene/world.h"

namespace qf {

QF_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    const Mat4 toLocal = Inverse(GetNode().LocalToWorld());
    // The local direction must not be normalized again, so that distances stay in world units.
    // Under a node scaled by 2 it is 0.5 long, and a face 3 units away, 1.5 in local space, is
    // still entered at 3.
    const Ray localRay{toLocal * Vec4(unitRay.origin, 1), toLocal * Vec4(unitRay.direction, 0)};
    // A negative size would otherwise put the box's minimum above its maximum.
    const Vec3 half = glm::abs(size) * 0.5F;
    const std::optional<float> distance = Bounds{center - half, center + half}.Entry(localRay);
    if (!IsRunning() || !distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return RaycastHit{this, unitRay.At(*distance), *distance};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const Handle<BoxCollider>& collider : World::Current().FindComponents<BoxCollider>()) {
        if (!HasLayer(layers, collider->GetNode().layer)) {
            continue;
        }
        // The best distance so far becomes the limit, so a farther hit can't replace it; one at
        // the same distance does.
        if (const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace qf
