/*
 * Joins the shared break window with the match summary and an optional countdown. Setup fills
 * everything but the countdown, which SetContinueAutoText shows or hides separately.
 */
#include "match/hud/report_window.h"

#include "ui/kit/countdown/countdown_timer_ui.h"

namespace qf {

QF_COMPONENT(UIMatchReport);

void UIMatchReport::Describe(Fields& fields) {
    BreakWindow::Describe(fields);
    fields("highlightButton", highlightButton);
    fields("autoContinue", autoContinue);
    fields("autoContinueText", autoContinueText);
    fields("summary", summary);
}

void UIMatchReport::Setup(const Param& param) {
    SetupBreak(param.Mode == Mode::FirstHalf, param.Result, param.OnManageTeam, param.OnContinue);
    highlightButton->AddListener(param.OnHighlight);
    summary->Setup(param.Summary);
    // The mode can be changed later through SetupMode, but the continue label and the outcome page
    // stay as set above.
    SetupMode(param.Mode);
}

void UIMatchReport::SetContinueAutoText(std::optional<WallTime> startTime) {
    autoContinue->SetActive(startTime.has_value());
    // Reuses the timer from an earlier call instead of adding a second one, and passes it an empty
    // time too.
    autoContinue->GetOrAddComponent<CountdownTimerUI>()->SetupTimer(CountdownTimerUI::TimerType::Mini,
                                                                    startTime, autoContinueText);
}

}  // namespace qf
