/*
 * UpdateScored counts a goal at once and queues it, and Update reports it later.
 */
#include "match/play/scoreline_controller.h"

namespace qf {

void ScorelineController::UpdateScored(int team, float triggerTime) {
    if (team >= 0 && team < Qen::Const::MAX_TEAM) {
        ++(team == MyEngineTeam(param.Half) ? param.ScoreTeam1 : param.ScoreTeam2);
        pending.push_back({team, triggerTime});
    }
}

void ScorelineController::Update(float currentTime) {
    // Only the front is tested, so goals must be added in order of time.
    while (!pending.empty() && pending.front().ScoredAt < currentTime) {
        const int team = pending.front().TeamScored;
        pending.pop_front();
        CallIfSet(param.OnScored, team, param.ScoreTeam1, param.ScoreTeam2);
    }
}

}  // namespace qf
