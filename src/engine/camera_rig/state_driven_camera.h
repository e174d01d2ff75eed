/// A virtual camera that shows whichever of its children is named like the state of its animator.
#pragma once

#include <vector>

#include "engine/camera_rig/camera_blend.h"

namespace qf {

class StateDrivenCamera : public VirtualCamera {
public:
    /// Seconds to blend from one child to the next.
    float childBlendTime = 1;

    void Describe(Fields& fields) override;

    /// In the order of their nodes.
    std::vector<Handle<VirtualCamera>> ChildCameras() const;

    /// Goes to the wanted child in the next frame without a blend.
    void Cut() { blend.Cut(); }

    void Advance(float delta) override;
    CameraPose CurrentPose() const override;

private:
    CameraBlend blend;
};

}  // namespace qf
