/// The rig of the automatic camera, whose animator picks one of its child cameras.
#pragma once

#include <vector>

#include "engine/camera_rig/state_driven_camera.h"

namespace qf {

class Animator;

/// Where a camera stood when the scene began.
struct CameraOrigin {
    Vec3 Position;
    Quat Rotation;

    static CameraOrigin Of(const VirtualCamera& camera);
    void Restore(VirtualCamera& camera) const { camera.ForcePose(Position, Rotation); }
};

/// A camera that follows nothing, or looks at nothing, stays that way.
void Retarget(VirtualCamera& camera, const Handle<Node>& target);

class AutoSwitchCamera : public Component {
public:
    void Describe(Fields& fields) override;

    float GetEnterZoomCriteria() const { return enterFinalThird; }
    float GetExitZoomCriteria() const { return exitFinalThird; }

    void SetCameraType(int type);
    void ResetOrigin();
    void SetCameraTarget(const Handle<Node>& target);

private:
    void OnCreated() override;

    float enterFinalThird = 10;
    float exitFinalThird = 2;
    Handle<Animator> animator;
    Handle<StateDrivenCamera> stateCamera;
    std::vector<CameraOrigin> cameraOrigin;
};

}  // namespace qf
