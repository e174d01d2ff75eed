/// Keeps a score, and reports each goal once its time has passed.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "match/pitch/render_data.h"

namespace qf {

class ScorelineController {
public:
    struct SetupParam {
        uint32_t Half = 1;
        uint32_t ScoreTeam1 = 0;
        uint32_t ScoreTeam2 = 0;
        std::function<void(int team, uint32_t score1, uint32_t score2)> OnScored;
    };

    explicit ScorelineController(SetupParam param) : param(std::move(param)) {}

    /// `team` is the match engine's.
    void UpdateScored(int team, float triggerTime);
    void Update(float currentTime);
    std::pair<uint32_t, uint32_t> GetScored() const { return {param.ScoreTeam1, param.ScoreTeam2}; }

private:
    struct ScoreData {
        int TeamScored = 0;
        float ScoredAt = 0;
    };

    SetupParam param;
    std::deque<ScoreData> pending;
};

}  // namespace qf
