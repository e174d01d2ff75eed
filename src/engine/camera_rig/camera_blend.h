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
    /// The pose that is blended from makes this camera's moves, so that quick changes never stall the
    /// picture.
    Handle<VirtualCamera> outgoing;
    CameraPose outgoingPose;
    /// Where the outgoing camera, and the live one, were a frame ago.
    CameraPose outgoingBefore;
    CameraPose liveBefore;
    std::optional<CameraPose> shown;
    float elapsed = 0;
    float duration = 0;
};

}  // namespace qf
