/*
 * Shows two teams with their badges, score and six statistics, the player's side first throughout.
 * Setup fills the names, score and badges, and ShowStatistics turns the two reports into rows.
 * Each row goes through Show, which writes both texts and sets each bar to its value divided by a
 * common whole.
 */
#include "match/hud/match_summary.h"

#include "core/state/loads.h"

namespace qf {

QF_COMPONENT(UIMatchStat);
QF_COMPONENT(UIMatchSummary);

namespace {

constexpr float HUNDRED_PERCENT = 100;

void ShowBadge(const wire::UserBadge& badge, const Handle<BadgeCombiner>& stack) {
    // The callback adds one part at a time and keeps its own handle to the stack, as it may run
    // after this function returns.
    Utility::LoadBadgeV2(
        badge, stack, [stack](Ref<Sprite> part, Color tint) { stack->AddBadgePart(std::move(part), tint); });
}

}  // namespace

void UIMatchStat::Describe(Fields& fields) {
    fields("leftText", leftText);
    fields("rightText", rightText);
    fields("leftBar", leftBar);
    fields("rightBar", rightBar);
}

void UIMatchStat::ShowCounts(int left, int right) {
    // Counts of 3 and 1 give bars of 0.75 and 0.25. The floor of 1 keeps 0 and 0 from dividing by
    // zero, and adding as floats avoids an int overflow.
    Show(left, right, std::max(static_cast<float>(left) + static_cast<float>(right), 1.0F), "");
}

void UIMatchStat::ShowPercents(int left, int right) {
    // Each side is measured against 100, not against the other: 80 and 70 give bars of 0.8 and
    // 0.7.
    Show(left, right, HUNDRED_PERCENT, "%");
}

void UIMatchStat::Show(int left, int right, float whole, std::string_view unit) {
    SetTeamStatsText(fmt::format("{}{}", left, unit), fmt::format("{}{}", right, unit));
    leftBar->SetValue(static_cast<float>(left) / whole);
    rightBar->SetValue(static_cast<float>(right) / whole);
}

// Changes the texts alone; the bars keep their values.
void UIMatchStat::SetTeamStatsText(std::string left, std::string right) {
    leftText->SetText(std::move(left));
    rightText->SetText(std::move(right));
}

void UIMatchSummary::Describe(Fields& fields) {
    fields("badgeImg1", badgeImg1);
    fields("badgeImg2", badgeImg2);
    fields("teamName1", teamName1);
    fields("teamName2", teamName2);
    fields("score", score);
    fields("shot", shot);
    fields("shotOnTarget", shotOnTarget);
    fields("tackle", tackle);
    fields("intercept", intercept);
    fields("passComplete", passComplete);
    fields("possession", possession);
}

void UIMatchSummary::Setup(const Param& param) {
    teamName1->SetPlainText(param.TeamName1);
    teamName2->SetPlainText(param.TeamName2);
    score->SetText("match_result_score", {param.Score1, param.Score2});
    ShowBadge(param.Badge1, badgeImg1);
    ShowBadge(param.Badge2, badgeImg2);
    ShowStatistics(param.MatchReport);
}

void UIMatchSummary::ShowStatistics(const TeamReports& reports) {
    using enum MatchReportKey;
    // Binds by position, so the player's report has to come first in the pair.
    const auto& [mine, theirs] = reports;

    shot->ShowCounts(mine[SHOT], theirs[SHOT]);
    shotOnTarget->ShowCounts(mine[SHOT_ON_TARGET], theirs[SHOT_ON_TARGET]);
    tackle->ShowCounts(mine[TACKLE_SUCCESS], theirs[TACKLE_SUCCESS]);
    intercept->ShowCounts(mine[INTERCEPT], theirs[INTERCEPT]);
    // Each side's completed passes are set against its own attempts, so the two figures need not
    // add up to 100.
    passComplete->ShowPercents(MatchReportUtils::GetPercent(mine[PASS_SUCCESS], mine[PASS]),
                               MatchReportUtils::GetPercent(theirs[PASS_SUCCESS], theirs[PASS]));
    // Possession is shared out between the sides, so both tick counts go into one call.
    const auto [myShare, theirShare] =
        MatchReportUtils::GetPossessionPercent(mine[POSSESSION_TICK], theirs[POSSESSION_TICK]);
    possession->ShowPercents(myShare, theirShare);
}

}  // namespace qf
