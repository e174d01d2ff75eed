/// Camera extensions that slide a camera along its rail as its target moves.
#pragma once

#include "engine/camera_rig/dolly.h"
#include "engine/camera_rig/virtual_camera.h"

namespace qf {

enum class ThresholdAxis { X, Y, Z };

/// Eases towards the point of the rail that is level with the target on one axis.
class DollyPathFollowAxis : public Component, public CameraExtension {
public:
    void Describe(Fields& fields) override;
    void AfterStage(VirtualCamera& camera, CameraStage stage, float delta) override;

    float FindTargetPosNormalizeFromAxis(const VirtualCamera& camera) const;
    static float GetPositionNormalize(float value, float min, float max);

private:
    void OnCreated() override { dolly = GetComponent<TrackedDolly>(); }

    ThresholdAxis thresholdAxis = ThresholdAxis::X;
    float smoothTime = 0.3F;
    bool invert = false;
    float yVelocity = 0;
    Handle<TrackedDolly> dolly;
};

/// Keeps level with the target along x, once that has reached the rail's start.
class FollowTargetDollyXaxis : public Component, public CameraExtension {
public:
    void Describe(Fields& fields) override;
    void AfterStage(VirtualCamera& camera, CameraStage stage, float delta) override;

    void SetSequenceExtremes(const DollyPath& path);
    float GetTargetPos(const VirtualCamera& camera) const;

private:
    void Start() override;

    ThresholdAxis thresholdAxis = ThresholdAxis::X;
    float previousCameraOffset = 0;
    /// Scenes may set it; nothing reads it.
    int priorittBoost = 1;
    Handle<TrackedDolly> dolly;
    float sequenceStart = 0;
    float sequenceEnd = 0;
    bool following = false;
};

}  // namespace qf
