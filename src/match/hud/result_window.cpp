/*
 * Fills the result screen from one Param in a single pass: texts, badges and score, then the
 * buttons, the rewards and the match statistics. Describe names the handles for binding, and Setup
 * uses them unchecked, so they must be bound before it runs. Only the badge images and the
 * database may be absent; their parts are then skipped.
 */
#include "match/hud/result_window.h"

#include "core/state/loads.h"
#include "ui/kit/images/badge_combiner.h"

namespace qf {

QF_COMPONENT(UIResult);
QF_COMPONENT(UIInGameManage);

namespace {

// Does nothing when the image is null or carries no BadgeCombiner.
void ShowBadge(const wire::UserBadge& badge, const Handle<Node>& image) {
    const Handle<BadgeCombiner> stack = image ? image->GetComponent<BadgeCombiner>() : nullptr;
    if (!stack) {
        return;
    }
    // The callback keeps its own copy of the handle, so a part may arrive after this function has
    // returned.
    Utility::LoadBadgeV2(
        badge, stack, [stack](Ref<Sprite> part, Color tint) { stack->AddBadgePart(std::move(part), tint); });
}

}  // namespace

void UIResult::Describe(Fields& fields) {
    fields("result", result);
    fields("teamName1", teamName1);
    fields("teamName2", teamName2);
    fields("badgeImg1", badgeImg1);
    fields("badgeImg2", badgeImg2);
    fields("score", score);
    fields("ShotTeam1", ShotTeam1);
    fields("ShotTeam2", ShotTeam2);
    fields("ShotOnTargetTeam1", ShotOnTargetTeam1);
    fields("ShotOnTargetTeam2", ShotOnTargetTeam2);
    fields("PossessionTeam1", PossessionTeam1);
    fields("PossessionTeam2", PossessionTeam2);
    fields("matchLog", matchLog);
    fields("matchStats", matchStats);
    fields("retry", retry);
    fields("back", back);
    fields("rewardView", rewardView);
}

void UIResult::Setup(const Param& param) {
    result->SetText(param.Result);
    teamName1->SetPlainText(param.TeamName1);
    teamName2->SetPlainText(param.TeamName2);
    ShowBadge(param.Badge1, badgeImg1);
    ShowBadge(param.Badge2, badgeImg2);
    // UIScoreline uses the same text key, so a change to its arguments concerns both.
    score->SetText("match_result_score", {param.Score1, param.Score2});
    matchLog->AddListener(param.MatchLog);
    retry->AddListener(param.Retry);
    back->AddListener(param.Back);
    matchStats->AddListener(param.MatchStats);
    if (param.Database != nullptr) {
        rewardView->Setup(*param.Database, param.RewardData);
    }
    ShowStatistics(param.MatchReport);
}

void UIResult::ShowStatistics(const TeamReports& reports) {
    using enum MatchReportKey;
    // The report holds my team first, so the fields ending in Team1 show mine.
    const auto& [mine, theirs] = reports;
    ShotTeam1->SetPlainText(std::to_string(mine[SHOT]));
    ShotTeam2->SetPlainText(std::to_string(theirs[SHOT]));
    ShotOnTargetTeam1->SetPlainText(std::to_string(mine[SHOT_ON_TARGET]));
    ShotOnTargetTeam2->SetPlainText(std::to_string(theirs[SHOT_ON_TARGET]));
    // Possession is counted in ticks; both counts are needed to turn either into a share.
    const auto [myShare, theirShare] =
        MatchReportUtils::GetPossessionPercent(mine[POSSESSION_TICK], theirs[POSSESSION_TICK]);
    PossessionTeam1->SetPlainText(fmt::format("{}%", myShare));
    PossessionTeam2->SetPlainText(fmt::format("{}%", theirShare));
}

}  // namespace qf
