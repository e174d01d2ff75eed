/// A hidden button: three taps and a long hold on the screen show or hide the log button for good.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class ControlSecret : public Component {
public:
    static constexpr int STEP_COMPLETE = 3;
    static constexpr float RESET_TIME = 1.0F;
    static constexpr float HOLD_DURATION = 4.0F;
    static constexpr const char* LOG_CONTROLLER_STATUS = "log_controller_status";

    void ShowLog(bool show);
    void ResetTimer();

    int Step() const { return ClickStep; }

private:
    void OnCreated() override;
    void Update() override;

    int ClickStep = 0;
    float CurResetTime = 0;
    float Curhold = 0;
};

}  // namespace qf
