/// A shot that the real camera can take: it follows one node and looks at another.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qf {

class VirtualCamera;

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

/// A camera is placed first, and then aimed.
enum class CameraStage { Body, Aim };

/// For a component on a virtual camera's node.
class CameraExtension {
public:
    virtual ~CameraExtension() = default;

    /// Called after each stage of each frame.
    virtual void AfterStage(VirtualCamera& camera, CameraStage stage, float delta) = 0;
};

/// Its node is its pose; with nothing to follow or look at, it stays as it is placed or animated.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// Seconds to blend to this camera, in place of the usual time; 0 cuts.
    std::optional<float> blendTime;

    Handle<Node> follow;
    /// From the followed node, in world axes.
    Vec3 offset;
    /// For each axis, the share of the followed node's position that counts.
    Vec3 followShare{1};
    /// For each axis, the seconds it takes to catch up.
    Vec3 damping;

    Handle<Node> lookAt;
    Vec3 aimOffset;
    float aimDamping = 0;

    void Describe(Fields& fields) override;

    /// Puts the camera there at once; it goes on following from there.
    void ForcePose(Vec3 position, const Quat& rotation);

    /// Runs the stages for one frame; the director calls it.
    virtual void Advance(float delta);
    virtual CameraPose CurrentPose() const;

protected:
    void OnEnabled() override;

private:
    void Place(float delta);
    void Aim(float delta);
    void CallExtensions(CameraStage stage, float delta);

    /// There is nothing to catch up from in the first frame.
    bool isSettled = false;
};

/// The virtual cameras that are running, in the order in which they were enabled.
std::vector<Handle<VirtualCamera>> RunningVirtualCameras();

}  // namespace qf
