/*
 * Fills a window with one row per goal and wires each row to its replay. Setup passes the shared
 * heading and buttons to BreakWindow, then creates the rows from a template; a click on a row ends
 * in Replay, which hides the window until the replay reports its end.
 */
#include "match/hud/highlight_window.h"

#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

QF_COMPONENT(HighlightEntry);
QF_COMPONENT(UIHighlight);

void HighlightEntry::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("playerScoreIcon", playerScoreIcon);
    fields("oppScoreIcon", oppScoreIcon);
    fields("highlightText", highlightText);
    fields("highlightButton", highlightButton);
}

// A row may leave any of its parts out.
void HighlightEntry::Setup(const Param& param) {
    if (timeText) {
        timeText->SetText(fmt::format("{}'", param.Minutes));
    }
    if (playerScoreIcon) {
        playerScoreIcon->SetActive(param.IsPlayerScore);
    }
    if (oppScoreIcon) {
        oppScoreIcon->SetActive(!param.IsPlayerScore);
    }
    if (highlightText) {
        highlightText->SetPlainText(param.ScorerName);
    }
    if (highlightButton) {
        highlightButton->AddListener(param.OnDisplayHighlight);
    }
}

void UIHighlight::Describe(Fields& fields) {
    BreakWindow::Describe(fields);
    fields("header", header);
    fields("matchStatsButton", matchStatsButton);
    fields("emptyHighlight", emptyHighlight);
    fields("highlightContent", highlightContent);
    fields("highlightEntryTemplate", highlightEntryTemplate);
}

void UIHighlight::Setup(const Param& param) {
    // Any number other than 1 counts as full time.
    const bool isHalftime = param.Half == 1;
    SetupBreak(isHalftime, param.Result, param.OnManageTeam, param.OnContinue);
    header->SetText(isHalftime ? "highlight_1st_header" : "highlight_2nd_header");
    matchStatsButton->AddListener(param.OnMatchStats);
    emptyHighlight->SetActive(param.Entries.empty());
    // Rows are added and none is removed, so a second Setup would list its goals below the first
    // ones.
    for (const Entry& entry : param.Entries) {
        highlightEntryTemplate.Instantiate(highlightContent)
            ->Setup({.Minutes = entry.Minutes,
                     .IsPlayerScore = entry.IsPlayerScore,
                     .ScorerName = entry.ScorerName,
                     .OnDisplayHighlight = [this, entry] { Replay(entry); }});
    }
    ShowHalf(isHalftime);
}

void UIHighlight::Replay(const Entry& entry) {
    // The end of the replay has to be reported after this call returns; reported within it, Show
    // would run first and the Hide below would leave the window hidden.
    entry.OnReplayHighlight(Guard([this] { GetComponent<ShowHideUI>()->Show(); }));
    GetComponent<ShowHideUI>()->Hide();
}

}  // namespace qf
