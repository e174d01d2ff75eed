/// Shows one virtual camera at a time, and glides over to the next when that changes.
#pragma once

#include <optional>

#include "engine/camera_rig/virtual_camera.h"

namespace qf {

class CameraBlend {
public:
    /// Takes one frame towards `wanted`. The very first camera is cut to.
    void Advance(const Handle<VirtualCamera>& wanted, float usualBlendTime, float delta);

    /// Ends the blend, and cuts to whichever camera is wanted next.
    void Cut() { shown.reset(); }

    /// None until a camera has been shown.
    const std::optional<CameraPose>& Shown() const { return shown; }
    const Handle<VirtualCamera>& Live() const { return live; }
    bool IsBlending() const { return shown && elapsed < duration; }

private:
    Handle<VirtualCamera> live;
    /// Keeps moving while it is blended from. A blend that interrupts another has only the pose to go by.
    Handle<VirtualCamera> outgoing;
    CameraPose outgoingPose;
    std::optional<CameraPose> shown;
    float elapsed = 0;
    float duration = 0;
};

}  // namespace qf
