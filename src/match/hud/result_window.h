/// A result with the rewards beside it, and a panel that starts the second half. No flow opens either.
#pragma once

#include "lobby/rewards/reward_view.h"
#include "match/hud/match_summary.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

class UIResult : public Component {
public:
    struct Param {
        wire::RewardResult RewardData;
        /// A text key.
        std::string Result;
        UIMatchSummary::Param Summary;
        Action MatchLog;
        Action MatchStats;
        Action Retry;
        Action Back;
    };

    void Describe(Fields& fields) override;
    void Setup(const Database& database, const Param& param);

private:
    Handle<LocalizedTextBase> result;
    Handle<UIMatchSummary> summary;
    Handle<RewardView> rewardView;
    Handle<ButtonManager> matchLog;
    Handle<ButtonManager> matchStats;
    Handle<ButtonManager> retry;
    Handle<ButtonManager> back;
};

class UIInGameManage : public Component {
public:
    void Describe(Fields& fields) override { fields("start2rdHalf", start2rdHalf); }
    void Setup(Action onStart2rdHalf) { start2rdHalf->AddListener(std::move(onStart2rdHalf)); }

private:
    Handle<ButtonManager> start2rdHalf;
};

}  // namespace qf
