/*
 * Switches between a list of cameras by rewriting their priorities around one chosen index. Start,
 * the button and ChangeCamera all lead to SetupCamera, which also ends an interruption by lowering
 * the celebration and game-end cameras again. The target is kept here, so that a camera chosen
 * later receives it too.
 */
#include "match/cameras/camera_switch.h"

#include "engine/canvas/text.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

QF_COMPONENT(CameraSwitch);

void CameraSwitch::Describe(Fields& fields) {
    fields("markers", markers);
    fields("autoCamera", autoCamera);
    fields("celebrateCamera", celebrateCamera);
    fields("gameEndCamera", gameEndCamera);
    fields("cameraText", cameraText);
}

void CameraSwitch::OnCreated() {
    // Entry i holds the pose of markers[i]; SetCameraToOrigin uses one index for both lists.
    for (const Handle<VirtualCamera>& marker : markers) {
        cameraOrigin.push_back(CameraOrigin::Of(*marker));
    }
}

void CameraSwitch::Start() {
    SetupCamera();
    GetComponent<ButtonManager>()->AddListener([this] { NextCamera(); });
}

void CameraSwitch::SetupCamera() {
    celebrateCamera->priority = UNACTIVE_PRIORITY;
    gameEndCamera->priority = UNACTIVE_PRIORITY;
    for (int index = 0; index < std::ssize(markers); ++index) {
        markers[index]->priority = index == currentIndex ? ACTIVE_PRIORITY : UNACTIVE_PRIORITY;
    }
    // at throws on an empty list, so a scene has to name at least one marker.
    currentCamera = markers.at(currentIndex);
    OverrideCameraTarget();
    cameraText->SetPlainText(std::to_string(currentIndex + 1));
}

void CameraSwitch::NextCamera() {
    // With three markers the index runs 0, 1, 2 and then 0 again, as 2 + 1 is not below 3.
    ChangeCamera(currentIndex + 1 < std::ssize(markers) ? currentIndex + 1 : 0);
}

void CameraSwitch::ChangeCamera(int index) {
    if (index >= 0 && index < std::ssize(markers)) {
        currentIndex = index;
        SetupCamera();
    }
}

void CameraSwitch::SetCameraTarget(const Handle<Node>& value) {
    target = value;
    OverrideCameraTarget();
}

void CameraSwitch::OverrideCameraTarget() {
    // Without a target the cameras keep what they already follow.
    if (!target) {
        return;
    }
    if (currentCamera) {
        Retarget(*currentCamera, target);
    }
    autoCamera->SetCameraTarget(target);
}

void CameraSwitch::SetCameraToOrigin() {
    if (currentIndex >= std::ssize(cameraOrigin)) {
        return;
    }
    if (currentIndex == 0) {
        autoCamera->ResetOrigin();
    } else {
        cameraOrigin[currentIndex].Restore(*currentCamera);
    }
}

void CameraSwitch::SetCelebrateCamera(const Handle<Node>& scorer) {
    Retarget(*celebrateCamera, scorer);
    // Stays above the chosen marker's 10 until SetupCamera sets it back to 1.
    celebrateCamera->priority = INTERRUPT_PRIORITY;
}

void CameraSwitch::SetGameEndCamera() {
    gameEndCamera->priority = INTERRUPT_PRIORITY;
}

void CameraSwitch::SetLockButton(bool isLock) {
    GetComponent<ButtonManager>()->Interatable(!isLock);
}

}  // namespace qf
