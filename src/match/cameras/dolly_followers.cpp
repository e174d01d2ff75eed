/*
 * Turns the target's place along an axis into a position on the camera's rail, in two ways. One
 * reads the rail's ends at each call and eases, with a velocity carried from call to call. The
 * other works out the ends once, at Start, and sets the position directly while its following flag
 * is on. Without a follow target neither touches the position.
 */
#include "match/cameras/dolly_followers.h"

#include "engine/animation/damping.h"
#include "engine/base/log.h"

namespace qf {

QF_COMPONENT(DollyPathFollowAxis);
QF_COMPONENT(FollowTargetDollyXaxis);

void DollyPathFollowAxis::Describe(Fields& fields) {
    fields("thresholdAxis", thresholdAxis);
    fields("smoothTime", smoothTime);
    fields("invert", invert);
}

void DollyPathFollowAxis::AfterStage(VirtualCamera& camera, CameraStage, float delta) {
    if (camera.follow) {
        const float wanted = FindTargetPosNormalizeFromAxis(camera);
        dolly->pathPosition = SmoothDamp(dolly->pathPosition, wanted, yVelocity, smoothTime, delta);
    }
}

float DollyPathFollowAxis::FindTargetPosNormalizeFromAxis(const VirtualCamera& camera) const {
    const int axis = static_cast<int>(thresholdAxis);
    // For ends at 10 and 30 and a target at 15, Progress gets 5 of 20; a target at 5 gives 0, or 1
    // when inverted.
    const float share = GetPositionNormalize(
        camera.follow->Position()[axis], dolly->path->PositionAt(0)[axis], dolly->path->PositionAt(1)[axis]);
    return invert ? 1 - share : share;
}

float DollyPathFollowAxis::GetPositionNormalize(float value, float min, float max) {
    return value < min ? 0 : Progress(value - min, max - min);
}

void FollowTargetDollyXaxis::Describe(Fields& fields) {
    fields("thresholdAxis", thresholdAxis);
    fields("previousCameraOffset", previousCameraOffset);
    fields("priorittBoost", priorittBoost);
}

void FollowTargetDollyXaxis::Start() {
    dolly = GetComponent<TrackedDolly>();
    SetSequenceExtremes(*dolly->path);
}

void FollowTargetDollyXaxis::SetSequenceExtremes(const DollyPath& path) {
    if (thresholdAxis == ThresholdAxis::X && !path.waypoints.empty()) {
        // With the node at x 12 and an offset of 2 the shift is 10, so waypoints from 0 to 40 span
        // 10 to 50, and a target at 20 gives (20 - 10) / 40 = 0.25.
        const float shift = GetNode().Position().x - previousCameraOffset;
        sequenceStart = path.waypoints.front().x + shift;
        sequenceEnd = path.waypoints.back().x + shift;
    }
}

float FollowTargetDollyXaxis::GetTargetPos(const VirtualCamera& camera) const {
    if (thresholdAxis != ThresholdAxis::X) {
        Log::Error("No thresholdAxis selected! Returning 0");
        return 0;
    }
    return camera.follow->Position().x;
}

void FollowTargetDollyXaxis::AfterStage(VirtualCamera& camera, CameraStage, float) {
    if (!dolly || !camera.follow) {
        return;
    }
    const float x = GetTargetPos(camera);
    // Both sides are equal just when the flag is out of date: off with the target at or past the
    // start, or on with it behind.
    if (following == (x < sequenceStart)) {
        // It takes over once the target reaches the start, and lets go when the target falls back behind it.
        following = !following;
    }
    if (following) {
        const float length = sequenceEnd - sequenceStart;
        // Extremes that were never set, or that coincide, leave no length to divide by.
        dolly->pathPosition = length == 0 ? 0 : Clamp01((x - sequenceStart) / length);
    }
}

}  // namespace qf
