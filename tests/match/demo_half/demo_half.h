/// One half between the demo teams in a stadium, without the scene and its HUD.
#pragma once

#include <deque>

#include "match/demo/demo_simulation_const.h"
#include "match/play/match_controller.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {

class DemoHalf : public Lifetime {
public:
    struct Options {
        uint32_t half = 1;
        uint32_t tick = 0;
        uint32_t seed = DemoSimulationConst::DEMO_SEED_1ST;
        int stadium = 1;
        /// Numbers in the match engine; each gets the slot of its number.
        std::vector<int> items;
    };

    /// Only one may exist at a time. The teams stand ready for the kick-off.
    DemoHalf(GameStage& stage, const Options& options);
    ~DemoHalf();

    /// Runs one frame, and kicks off again once a goal has been played out.
    void Step();
    void PlayToEnd();
    void PlayUntil(uint32_t tick);
    void UseItem(int index) const { controller->UseItem(index, {}, {}, {}, {}, {}); }

    Handle<Node> root;
    Handle<MatchController> controller;
    TeamModels mine;
    TeamModels theirs;

    std::vector<MatchController::HalfResult> results;
    std::deque<RenderDisplay> ticks;
    int goalsShown = 0;
    Handle<Node> scorer;

private:
    void BuildTeam(const TeamBuildData& team, TeamModels& models);
    MatchController::Listener CreateListener();

    GameStage& stage;
    std::optional<PlayerActionEffectPool> effects;
    int lastScorers = 0;
};

}  // namespace qf
