/*
 * Writes the names, score and clock it is given straight to their texts, and keeps no match state.
 */
#include "match/hud/scoreline.h"

namespace qf {

QF_COMPONENT(UIScoreline);

void UIScoreline::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("myTeamText", myTeamText);
    fields("oppTeamText", oppTeamText);
    fields("scoreline", scoreline);
}

void UIScoreline::SetTeamName(std::string my, std::string opp) {
    myTeamText->SetPlainText(std::move(my));
    oppTeamText->SetPlainText(std::move(opp));
}

void UIScoreline::UpdateScoreText(uint32_t my, uint32_t opp) {
    scoreline->SetText("match_result_score", {my, opp});
}

void UIScoreline::UpdateTime(uint32_t half, uint32_t tick) {
    // Whole minutes, rounded down: half 1 at tick 450 reads "1st 2'". Any half but 1 reads "2nd".
    timeText->SetText(fmt::format("{} {}'", half == 1 ? "1st" : "2nd", tick / TICKS_PER_MINUTE));
}

}  // namespace qf
