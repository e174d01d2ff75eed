/*
 * Moves a virtual camera's node after its targets and keeps the list of enabled cameras. `Advance`
 * places the camera before it aims, because the direction depends on the position, and calls the
 * extensions after each stage. The first advance after enabling goes straight to the target; later
 * ones are damped.
 */
#include "engine/camera_rig/virtual_camera.h"

#include "engine/animation/damping.h"
#include "engine/base/run_state.h"
#include "engine/camera_rig/dolly.h"

namespace qf {
namespace {

struct EnabledCameras {
    std::vector<Handle<VirtualCamera>> list;

    // Stopped cameras stay in the list until it is next asked for.
    void DropStopped() {
        std::erase_if(list,
                      [](const Handle<VirtualCamera>& camera) { return !camera || !camera->IsRunning(); });
    }
};

}  // namespace

QF_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("fieldOfView", fieldOfView);
    fields("blendTime", blendTime);
    fields("follow", follow);
    fields("offset", offset);
    fields("followShare", followShare);
    fields("damping", damping);
    fields("lookAt", lookAt);
    fields("aimOffset", aimOffset);
    fields("aimDamping", aimDamping);
}

void VirtualCamera::ForcePose(Vec3 position, const Quat& rotation) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);
}

void VirtualCamera::Advance(float delta) {
    Place(delta);
    CallExtensions(CameraStage::Body, delta);
    Aim(delta);
    CallExtensions(CameraStage::Aim, delta);
    // Set last, because both `Place` and `Aim` must still see the old value on the first advance.
    isSettled = true;
}

CameraPose VirtualCamera::CurrentPose() const {
    return {GetNode().Position(), GetNode().Rotation(), fieldOfView};
}

void VirtualCamera::OnEnabled() {
    isSettled = false;
    auto& cameras = RunState<EnabledCameras>().list;
    // A camera that is enabled again moves to the end instead of being listed twice. The order
    // matters, since it settles ties between equal priorities.
    std::erase(cameras, Handle<VirtualCamera>(this));
    cameras.emplace_back(this);
}

void VirtualCamera::Place(float delta) {
    Vec3 wanted;
    // A dolly with a path wins over `follow`. With neither, the node stays where it is, for
    // example where `ForcePose` put it.
    if (const Handle<TrackedDolly> dolly = GetComponent<TrackedDolly>(); dolly && dolly->path) {
        wanted = dolly->path->PositionAt(dolly->pathPosition) + offset;
    } else if (follow) {
        // The share scales the target's world position: with 0.5, a target at x = 8 and an offset
        // of 1 give x = 5.
        wanted = follow->Position() * followShare + offset;
    } else {
        return;
    }

    Vec3 position = GetNode().Position();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Each axis has its own damping. A share of 0.25 takes an axis from 0 to 2 when 8 is
        // wanted; a share of 1 lands on it.
        position[axis] =
            Lerp(position[axis], wanted[axis], isSettled ? DampedShare(damping[axis], delta) : 1);
    }
    GetNode().SetPosition(position);
}

void VirtualCamera::Aim(float delta) {
    if (!lookAt) {
        return;
    }
    // Measured from where `Place` and the body extensions have just left the node.
    const Vec3 wanted = Normalized(lookAt->Position() + aimOffset - GetNode().Position());
    const Vec3 forward = Lerp(GetNode().Forward(), wanted, isSettled ? DampedShare(aimDamping, delta) : 1);
    GetNode().SetRotation(LookRotation(forward));
}

void VirtualCamera::CallExtensions(CameraStage stage, float delta) {
    for (const Handle<CameraExtension>& extension : GetNode().GetComponents<CameraExtension>()) {
        if (const Handle<Component> component = extension.As<Component>();
            component && component->IsRunning()) {
            // Wrapped one by one, so that an exception in one extension does not keep the others
            // from their turn.
            RunLogged([&] { extension->AfterStage(*this, stage, delta); });
        }
    }
}

std::vector<Handle<VirtualCamera>> RunningVirtualCameras() {
    auto& cameras = RunState<EnabledCameras>();
    cameras.DropStopped();
    // The caller gets a copy, so cameras enabled during its loop do not disturb it.
    return cameras.list;
}

}  // namespace qf
