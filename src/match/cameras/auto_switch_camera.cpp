/*
 * Switches between the child cameras of a state-driven camera through the animator's `camera`
 * integer, and aims them at a common target. Their poses are noted on creation, and `ResetOrigin`
 * puts them back.
 */
#include "match/cameras/auto_switch_camera.h"

#include "engine/animation/animator.h"

namespace qf {

QF_COMPONENT(AutoSwitchCamera);

CameraOrigin CameraOrigin::Of(const VirtualCamera& camera) {
    return {camera.GetNode().Position(), camera.GetNode().Rotation()};
}

// Replaces only what is already set, so a camera that follows or looks at nothing keeps its fixed
// place or direction.
void Retarget(VirtualCamera& camera, const Handle<Node>& target) {
    if (camera.follow) {
        camera.follow = target;
    }
    if (camera.lookAt) {
        camera.lookAt = target;
    }
}

void AutoSwitchCamera::Describe(Fields& fields) {
    fields("enterFinalThird", enterFinalThird);
    fields("exitFinalThird", exitFinalThird);
}

void AutoSwitchCamera::OnCreated() {
    animator = GetComponent<Animator>();
    stateCamera = GetComponent<StateDrivenCamera>();
    for (const Handle<VirtualCamera>& camera : stateCamera->ChildCameras()) {
        cameraOrigin.push_back(CameraOrigin::Of(*camera));
    }
}

void AutoSwitchCamera::SetCameraType(int type) {
    animator->SetInteger("camera", type);
}

void AutoSwitchCamera::ResetOrigin() {
    const std::vector<Handle<VirtualCamera>> cameras = stateCamera->ChildCameras();
    // Poses are matched by index, so the children must come in the same order as in `OnCreated`.
    for (size_t index = 0; index < cameras.size(); ++index) {
        if (index >= cameraOrigin.size()) {
            return;
        }
        cameraOrigin[index].Restore(*cameras[index]);
    }
    SetCameraType(0);
}

void AutoSwitchCamera::SetCameraTarget(const Handle<Node>& target) {
    for (const Handle<VirtualCamera>& camera : stateCamera->ChildCameras()) {
        Retarget(*camera, target);
    }
}

}  // namespace qf
