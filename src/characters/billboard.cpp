/*
 * Each late update turns the node to face the main camera, or directly away from it when flipped.
 */
#include "characters/billboard.h"

#include "engine/render/camera.h"

namespace qf {

QF_COMPONENT(Billboard);

void Billboard::Describe(Fields& fields) {
    fields("lockXAxis", lockXAxis);
    fields("lockYAxis", lockYAxis);
    fields("lockZAxis", lockZAxis);
    fields("canFlipAxis", canFlipAxis);
}

void Billboard::SetLockAxis(bool x, bool y, bool z) {
    lockXAxis = x;
    lockYAxis = y;
    lockZAxis = z;
}

void Billboard::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 own = GetNode().Position();
    // A locked axis is multiplied by 0: with Y locked, an offset of (3, 5, -4) becomes (3, 0, -4),
    // so height differences never tilt the node.
    const Vec3 towards = (camera->GetNode().Position() - own) * Vec3(!lockXAxis, !lockYAxis, !lockZAxis);
    GetNode().LookAt(isFlipped ? own - towards : own + towards);
}

}  // namespace qf
