/*
 * Blends among child cameras and offers the result as its own pose, so that the group can be
 * treated as a single camera. Children move before the blend reads them.
 */
#include "engine/camera_rig/state_driven_camera.h"

#include "engine/animation/animator.h"

namespace qf {

QF_COMPONENT(StateDrivenCamera);

void StateDrivenCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("blendTime", blendTime);
    fields("childBlendTime", childBlendTime);
}

std::vector<Handle<VirtualCamera>> StateDrivenCamera::ChildCameras() const {
    std::vector<Handle<VirtualCamera>> cameras;
    for (const auto& child : GetNode().OwnedChildren()) {
        if (const Handle<VirtualCamera> camera = child->GetComponent<VirtualCamera>()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

void StateDrivenCamera::Advance(float delta) {
    const Handle<Animator> animator = GetComponent<Animator>();
    const std::string state = animator ? animator->CurrentState().name : "";

    // The first child stands in for a state that has none of its own.
    Handle<VirtualCamera> wanted;
    for (const Handle<VirtualCamera>& camera : ChildCameras()) {
        if (!camera->IsRunning()) {
            continue;
        }
        // Children that are not shown are advanced too, so they are in place when their state
        // comes.
        camera->Advance(delta);
        if (!wanted || camera->GetNode().name == state) {
            wanted = camera;
        }
    }
    blend.Advance(wanted, childBlendTime, delta);
}

CameraPose StateDrivenCamera::CurrentPose() const {
    // Before a child has been shown, and between `Cut` and the next `Advance`, the node's own pose
    // is used.
    return blend.Shown().value_or(VirtualCamera::CurrentPose());
}

}  // namespace qf
