/// The match scene on a stage, with the test in the place of the application and the server.
#pragma once

#include <vector>

#include "lobby/header/header_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

class MatchStage : public GameStage {
public:
    static constexpr uint32_t STORY_STAGE = 0;

    explicit MatchStage(Language language = Language::en, StageOptions options = {});

    /// The demo's teams, with two items, reporting to the fields below.
    SimulationParam NewHalf(uint32_t half);
    /// Waits until the scene is there.
    void Load(SimulationParam param);
    /// With those badges for the teams' pictures in place of the half's own.
    void Load(SimulationParam param, SceneSimulationState::LoadConfig badges);
    /// The same, and waits for the kick-off.
    void Play(SimulationParam param);
    /// Waits until the result has been handed over.
    void SkipToTheEnd();
    void ReplyHalftime(uint32_t stage = STORY_STAGE);

    bool IsPlaying() const;
    uint32_t Tick() const { return scene->GetMatchController().GetTick(); }

    Handle<SceneSimulation> scene;
    std::vector<HalfResult> results;
    std::vector<SetupTeamData> secondHalves;
    /// The effect sounds that the scene asked for, in order.
    std::vector<SoundFxPlayerEx::SfxSoundType> sounds;
    int giveups = 0;
    int returnsToLobby = 0;

private:
    HeaderController headers{game.userData, game.gameTimer, game.resourceLoader};
};

}  // namespace qf
