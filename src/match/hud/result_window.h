/// A result with the rewards beside it, and a panel that starts the second half. No flow opens either.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "lobby/rewards/reward_view.h"
#include "match/report/match_report.h"
#include "net/wire/records.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class UIResult : public Component {
public:
    struct Param {
        const qf::Database* Database = nullptr;
        wire::RewardResult RewardData;
        /// A text key.
        std::string Result;
        std::string TeamName1;
        std::string TeamName2;
        wire::UserBadge Badge1;
        wire::UserBadge Badge2;
        uint32_t Score1 = 0;
        uint32_t Score2 = 0;
        /// My team's, then the opponent's.
        TeamReports MatchReport{};
        Action MatchLog;
        Action MatchStats;
        Action Retry;
        Action Back;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void ShowStatistics(const TeamReports& reports);

    Handle<LocalizedTextBase> result;
    Handle<Text> teamName1;
    Handle<Text> teamName2;
    /// Each carries the layers of its badge.
    Handle<Node> badgeImg1;
    Handle<Node> badgeImg2;
    Handle<LocalizedTextBase> score;
    Handle<Text> ShotTeam1;
    Handle<Text> ShotTeam2;
    Handle<Text> ShotOnTargetTeam1;
    Handle<Text> ShotOnTargetTeam2;
    Handle<Text> PossessionTeam1;
    Handle<Text> PossessionTeam2;
    Handle<ButtonManager> matchLog;
    Handle<ButtonManager> matchStats;
    Handle<ButtonManager> retry;
    Handle<ButtonManager> back;
    Handle<RewardView> rewardView;
};

class UIInGameManage : public Component {
public:
    void Describe(Fields& fields) override { fields("start2rdHalf", start2rdHalf); }
    void Setup(Action onStart2rdHalf) { start2rdHalf->AddListener(std::move(onStart2rdHalf)); }

private:
    Handle<ButtonManager> start2rdHalf;
};

}  // namespace qf
