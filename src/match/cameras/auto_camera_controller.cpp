/*
 * Picks a shot and a target from the z of the ball, or of the cat that has it, and reports both
 * through callbacks. `Setup` must come first, as the zoom distances are asked from `Param` without
 * a check.
 */
#include "match/cameras/auto_camera_controller.h"

#include <cmath>

namespace qf {

void AutoCameraController::Setup(Param value) {
    param = std::move(value);
    cameraType = CameraType::NORMAL;
    isMySideLeft = param.IsMySideLeft;
}

void AutoCameraController::UpdateCameraTarget(const Handle<Node>& ball, const Handle<Node>& player) {
    const Handle<Node>& focus = player ? player : ball;
    const float z = focus->Position().z;

    CameraType wanted = cameraType;
    // Two distances keep the shot from flickering at the border. If it begins at 30 and ends at
    // 20, a focus at 25 keeps whichever shot is on.
    if (isEnterZoom) {
        if (std::abs(z) <= param.OnRequestExitZoom()) {
            isEnterZoom = false;
            wanted = CameraType::NORMAL;
        }
    } else if (std::abs(z) >= param.OnRequestEnterZoom()) {
        isEnterZoom = true;
        wanted = GoalShot(z < 0);
    } else {
        wanted = player ? CameraType::TRACK_BALL : CameraType::NORMAL;
    }

    if (wanted != cameraType) {
        cameraType = wanted;
        CallIfSet(param.OnChangeCameraType, cameraType);
    }
    CallIfSet(param.OnChangeCameraTarget, focus);
}

void AutoCameraController::ResetToOrigin(const Handle<Node>& ball) {
    cameraType = CameraType::NORMAL;
    CallIfSet(param.OnChangeCameraType, cameraType);
    CallIfSet(param.OnChangeCameraTarget, ball);
    CallIfSet(param.OnResetToOrigin);
}

// Asked only when a goal shot begins, so the shot holds until the zoom ends.
AutoCameraController::CameraType AutoCameraController::GoalShot(bool isBottom) const {
    if (isMySideLeft) {
        return isBottom ? CameraType::BEHIND_BOTTOM_GOAL : CameraType::NEAR_TOP_GOAL;
    }
    return isBottom ? CameraType::NEAR_BOTTOM_GOAL : CameraType::BEHIND_TOP_GOAL;
}

}  // namespace qf
