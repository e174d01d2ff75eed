/*
 * Keeps the pose on screen and moves it from one virtual camera to the next over a set time.
 * `Advance` starts a blend when the wanted camera changes, then mixes the outgoing pose with the
 * live camera's by an eased share. A new blend starts from the pose last shown, so a change
 * halfway through another does not jump.
 */
#include "engine/camera_rig/camera_blend.h"

#include <utility>

#include "engine/animation/ease.h"

namespace qf {
namespace {

constexpr Ease BLEND_EASE = Ease::InOut(Ease::Curve::Sine);
constexpr float FULL_TURN = 360;

/// Angle by angle, because the shortest turn between two level cameras tilts the horizon on its way.
Quat BlendLevel(const Quat& from, const Quat& to, float t) {
    Vec3 angles = ToEuler(from);
    const Vec3 target = ToEuler(to);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // `remainder` picks the shorter way round: from 350 to 10 the difference of -340 becomes
        // 20, so half way is 360.
        angles[axis] += std::remainder(target[axis] - angles[axis], FULL_TURN) * t;
    }
    return FromEuler(angles);
}

/// `pose`, moved and turned as a camera was between `before` and `after`.
CameraPose Carried(const CameraPose& pose, const CameraPose& before, const CameraPose& after) {
    return {pose.position + after.position - before.position,
            FromEuler(ToEuler(pose.rotation) + ToEuler(after.rotation) - ToEuler(before.rotation)),
            pose.fieldOfView + after.fieldOfView - before.fieldOfView};
}

}  // namespace

void CameraBlend::Advance(const Handle<VirtualCamera>& wanted, float usualBlendTime, float delta) {
    if (!wanted) {
        return;
    }
    if (!shown) {
        // No duration means no blend, so this camera is shown at once.
        duration = 0;
    } else if (wanted != live) {
        // Taken before `live`, `liveBefore` and `shown` are overwritten below.
        outgoing = live;
        outgoingBefore = liveBefore;
        outgoingPose = *shown;
        elapsed = 0;
        duration = wanted->blendTime.value_or(usualBlendTime);
    }
    live = wanted;
    elapsed += delta;
    liveBefore = live->CurrentPose();
    shown = liveBefore;
    if (!IsBlending()) {
        return;
    }

    if (outgoing) {
        const CameraPose now = outgoing->CurrentPose();
        // The exchange stores this frame's pose for the next one, so each move is added once.
        outgoingPose = Carried(outgoingPose, std::exchange(outgoingBefore, now), now);
    }
    const float t = BLEND_EASE(Progress(elapsed, duration));
    shown = {Lerp(outgoingPose.position, shown->position, t),
             BlendLevel(outgoingPose.rotation, shown->rotation, t),
             Lerp(outgoingPose.fieldOfView, shown->fieldOfView, t)};
}

}  // namespace qf
