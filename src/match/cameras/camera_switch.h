/// The button that cycles through the match's cameras, and raises those of a goal and of the final whistle.
#pragma once

#include <vector>

#include "match/cameras/auto_switch_camera.h"

namespace qf {

class Text;

class CameraSwitch : public Component {
public:
    static constexpr int INTERRUPT_PRIORITY = 100;
    static constexpr int ACTIVE_PRIORITY = 10;
    static constexpr int UNACTIVE_PRIORITY = 1;

    void Describe(Fields& fields) override;

    /// Gives the picture back to the chosen marker.
    void SetupCamera();
    void NextCamera();
    void ChangeCamera(int index);

    void SetCameraTarget(const Handle<Node>& value);
    void OverrideCameraTarget();
    void SetCameraToOrigin();

    void SetCelebrateCamera(const Handle<Node>& scorer);
    void SetGameEndCamera();
    void SetLockButton(bool isLock);

private:
    void OnCreated() override;
    void Start() override;

    /// The first is the automatic rig.
    std::vector<Handle<VirtualCamera>> markers;
    Handle<AutoSwitchCamera> autoCamera;
    Handle<VirtualCamera> celebrateCamera;
    Handle<VirtualCamera> gameEndCamera;
    Handle<Text> cameraText;

    int currentIndex = 0;
    Handle<Node> target;
    Handle<VirtualCamera> currentCamera;
    std::vector<CameraOrigin> cameraOrigin;
};

}  // namespace qf
