/*
 * Counts taps on its button and, after exactly three, the time that the pointer is held, then
 * flips the log button's setting. One idle second starts the sequence over.
 */
#include "devtools/log/control_secret.h"

#include "devtools/log/log_controller.h"
#include "engine/base/clock.h"
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"

namespace qf {

QF_COMPONENT(ControlSecret);

void ControlSecret::OnCreated() {
    GetComponent<Button>()->OnClick().Add(this, [this] {
        ++ClickStep;
        CurResetTime = 0;
    });
}

void ControlSecret::Update() {
    if (ClickStep <= 0) {
        return;
    }
    CurResetTime += Time::Delta();
    if (CurResetTime >= RESET_TIME) {
        ResetTimer();
        return;
    }
    if (ClickStep == STEP_COMPLETE && Input::IsPointerHeld()) {
        // A held frame is not idle; without this the one-second reset would end the four-second
        // hold. A fourth tap passes STEP_COMPLETE, so holding then has no effect until the reset.
        CurResetTime = 0;
        Curhold += Time::Delta();
        if (Curhold >= HOLD_DURATION) {
            ResetTimer();
            ShowLog(!Vusk::LogController::IsEnabled());
        }
    }
}

void ControlSecret::ShowLog(bool show) {
    if (const auto window = Vusk::LogController::Instance()) {
        window->DoEnabled(show);
    }
    Prefs::SetInt(LOG_CONTROLLER_STATUS, show ? 1 : 0);
}

void ControlSecret::ResetTimer() {
    ClickStep = 0;
    CurResetTime = 0;
    Curhold = 0;
}

}  // namespace qf
