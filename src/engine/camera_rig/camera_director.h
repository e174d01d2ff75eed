/// Gives the camera of its node the pose of the virtual camera with the highest priority.
#pragma once

#include "engine/camera_rig/camera_blend.h"

namespace qf {

/// Of equal priorities, the camera that was enabled last wins.
class CameraDirector : public Component {
public:
    /// Seconds to glide from one virtual camera to the next.
    float blendTime = 1;

    void Describe(Fields& fields) override { fields("blendTime", blendTime); }

    bool IsBlending() const { return blend.IsBlending(); }

    /// Goes to the wanted camera in the next frame without a blend.
    void Cut() { blend.Cut(); }

private:
    void LateUpdate() override;

    CameraBlend blend;
};

}  // namespace qf
