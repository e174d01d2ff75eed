#include "match/hud/result_window.h"

namespace qf {

QF_COMPONENT(UIResult);
QF_COMPONENT(UIInGameManage);

void UIResult::Describe(Fields& fields) {
    fields("result", result);
    fields("summary", summary);
    fields("rewardView", rewardView);
    fields("matchLog", matchLog);
    fields("matchStats", matchStats);
    fields("retry", retry);
    fields("back", back);
}

void UIResult::Setup(const Database& database, const Param& param) {
    result->SetText(param.Result);
    summary->Setup(param.Summary);
    rewardView->Setup(database, param.RewardData);
    matchLog->AddListener(param.MatchLog);
    matchStats->AddListener(param.MatchStats);
    retry->AddListener(param.Retry);
    back->AddListener(param.Back);
}

}  // namespace qf
