/*
 * Fills the parts that the windows after a half have in common. SetupBreak sets the outcome's
 * page, the button actions and the label, while ShowHalf decides what is visible, so a window
 * needs both calls.
 */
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
    // The enum's value is the page index: Win 0, Draw 1, Loss 2.
    headerSelector->SetSelectPage(static_cast<int>(outcome));
    manageTeamButton->AddListener(std::move(onManageTeam));
    continueButton->AddListener(std::move(onContinue));
    continueText->SetText(isHalftime ? "start_second_half" : "button_back_main_menu");
}

void BreakWindow::ShowHalf(bool isHalftime) {
    halftimeHeader->SetActive(isHalftime);
    headerSelector->SetActive(!isHalftime);
    manageTeamButton->SetActive(isHalftime);
}

}  // namespace qf
