#include "match/hud/break_window.h"

namespace qf {

void BreakWindow::Describe(Fields& fields) {
    fields("halftimeHeader", halftimeHeader);
    fields("headerSelector", headerSelector);
    fields("manageTeamButton", manageTeamButton);
    fields("continueButton", continueButton);
    fields("continueText", continueText);
}

void BreakWindow::SetupBreak(bool isHalftime, MatchOutcome outcome, Action onManageTeam, Action onContinue) {
    halftimeHeader->SetActive(isHalftime);
    headerSelector->SetSelectPage(static_cast<int>(outcome));
    headerSelector->SetActive(!isHalftime);
    manageTeamButton->AddListener(std::move(onManageTeam));
    manageTeamButton->SetActive(isHalftime);
    continueButton->AddListener(std::move(onContinue));
    continueText->SetText(isHalftime ? "start_second_half" : "button_back_main_menu");
}

}  // namespace qf
