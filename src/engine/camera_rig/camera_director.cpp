/*
 * Advances the running virtual cameras, picks the one to show and copies the blended pose to its
 * own node and camera. The candidates move before the blend reads their poses.
 */
#include "engine/camera_rig/camera_director.h"

#include "engine/base/clock.h"
#include "engine/camera_rig/state_driven_camera.h"
#include "engine/render/camera.h"

namespace qf {
namespace {

bool BelongsToRig(const VirtualCamera& camera) {
    return static_cast<bool>(NodeOrComponent<StateDrivenCamera>(camera.GetNode().ParentNode()));
}

}  // namespace

QF_COMPONENT(CameraDirector);

void CameraDirector::LateUpdate() {
    // All of them keep following, so that each is in place when its turn comes.
    Handle<VirtualCamera> wanted;
    for (const Handle<VirtualCamera>& candidate : RunningVirtualCameras()) {
        // The parent rig advances these itself; a second call would count the frame's time twice.
        if (!candidate || BelongsToRig(*candidate)) {
            continue;
        }
        candidate->Advance(Time::Delta());
        // The list is in order of enabling, so of priorities 10, 20, 20 the third camera wins.
        if (!wanted || candidate->priority >= wanted->priority) {
            wanted = candidate;
        }
    }
    if (!wanted) {
        return;
    }

    blend.Advance(wanted, blendTime, Time::Delta());
    const CameraPose& pose = blend.Shown().value();
    GetNode().SetPosition(pose.position);
    GetNode().SetRotation(pose.rotation);
    if (const Handle<Camera> camera = GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

}  // namespace qf
