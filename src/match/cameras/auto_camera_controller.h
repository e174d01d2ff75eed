/// Decides which shot the automatic camera takes, from where the play is.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace qf {

class AutoCameraController {
public:
    /// The bottom goal is the one at negative z.
    enum class CameraType {
        NORMAL,
        TRACK_BALL,
        NEAR_TOP_GOAL,
        NEAR_BOTTOM_GOAL,
        BEHIND_BOTTOM_GOAL,
        BEHIND_TOP_GOAL
    };

    struct Param {
        bool IsMySideLeft = true;
        std::function<void(const Handle<Node>&)> OnChangeCameraTarget;
        std::function<void(CameraType)> OnChangeCameraType;
        Action OnResetToOrigin;
        /// The distances from the centre line at which the goal shots begin and end.
        std::function<float()> OnRequestEnterZoom;
        std::function<float()> OnRequestExitZoom;
    };

    void Setup(Param value);
    /// `player` is the cat that has the ball, if any.
    void UpdateCameraTarget(const Handle<Node>& ball, const Handle<Node>& player);
    void ResetToOrigin(const Handle<Node>& ball);

private:
    CameraType GoalShot(bool isBottom) const;

    Param param;
    bool isMySideLeft = true;
    CameraType cameraType = CameraType::NORMAL;
    bool isEnterZoom = false;
};

}  // namespace qf
