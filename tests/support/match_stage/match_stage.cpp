/*
 * Prepares halves of a match, loads them into the simulation scene and drives them until a state
 * or a result is reached. NewHalf fills a parameter whose callbacks write into the stage's own
 * fields; Load hands it over and stores the handle of the scene, which Play, SkipToTheEnd and
 * IsPlaying then use. A test therefore loads before it skips, and has a result before it calls
 * ReplyHalftime.
 */
#include "tests/support/match_stage/match_stage.h"

#include "data/tables/const_tables.h"
#include "match/demo/demo_simulation_const.h"
#include "match/scene/simulation_loading.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

namespace {

constexpr uint32_t BUILT_IN_FORMATION_SLOT = 50001;

}  // namespace

MatchStage::MatchStage(Language language, StageOptions options) : GameStage(language, std::move(options)) {}

// The result holds pointers into the stage and callbacks that capture it, so it must not be used
// after the stage is gone. Only 1 gives "first_half"; any other number gives "second_half".
SimulationParam MatchStage::NewHalf(uint32_t half) {
    SimulationParam param;
    param.Half = half;
    param.Seed = DemoSimulationConst::DEMO_SEED_1ST;
    param.Stadium = DemoSimulationConst::STADIUM;
    param.NameTeam1 = "Whisker United";
    param.NameTeam2 = "Nebula Nappers";
    param.BadgeTeam1 = Qen::Const::DEFAULT_PLAYER_BADGE;
    param.BadgeTeam2 = Qen::Const::DEFAULT_ALIEN_BADGE;
    param.MyTeam = DemoSimulationConst::TEAM1;
    param.Opponent = DemoSimulationConst::TEAM2;
    param.MyTeam.Items = {{.Name = "item_3001", .Slot = 0, .ItemId = 3001, .RawItemId = 1},
                          {.Name = "item_3005", .Slot = 1, .ItemId = 3005, .RawItemId = 5}};
    param.StageName = LocalizedString("map_1_1");
    param.StageDescription = LocalizedString("map_description_1_1");
    param.MatchState = half == 1 ? "first_half" : "second_half";

    param.Receiver = &game.receiver;
    param.UserData = &game.userData;
    param.Database = &game.database;
    param.ResourceLoader = &game.resourceLoader;
    param.DialogBuilder = &game.dialogBuilder;
    param.HeaderController = &headers;

    param.OnEndHalf = [this](const HalfResult& result) { results.push_back(result); };
    // The arguments initialise one SetupTeamData by position, so their order has to match that of
    // its members.
    param.OnStartSecondHalf = [this](const auto&... lineUp) { secondHalves.push_back({lineUp...}); };
    param.OnGiveup = [this] { ++giveups; };
    param.OnBackLobby = [this] { ++returnsToLobby; };
    param.OnPlaySfx = [this](auto sound, bool loop, auto onLoop) {
        sounds.push_back(sound);
        SoundFxPlayerEx::PlaySfx(sound, loop, onLoop);
    };
    return param;
}

void MatchStage::Load(SimulationParam param) {
    // Taken out before `param` is moved from; within a single call the move could come first.
    const SceneSimulationState::LoadConfig badges{.TeamBadge1 = param.BadgeTeam1,
                                                  .TeamBadge2 = param.BadgeTeam2};
    Load(std::move(param), badges);
}

void MatchStage::Load(SimulationParam param, SceneSimulationState::LoadConfig badges) {
    SceneHelper::LoadSimulationScene(std::move(param), std::move(badges));
    // From an earlier load the handle may still point to the old scene, which WaitFor could find
    // again. On a first load it is empty and this wait ends at once.
    StepUntil([this] { return !scene; });
    scene = WaitFor<SceneSimulation>();
}

void MatchStage::Play(SimulationParam param) {
    Load(std::move(param));
    StepUntil([this] { return IsPlaying(); });
}

void MatchStage::SkipToTheEnd() {
    // Results of earlier halves stay in the list, so the wait is for growth: with one there
    // already, it ends at two.
    const std::size_t before = results.size();
    scene->Skip();
    StepUntil([&] { return results.size() > before; });
}

// Invokes the receiver's event directly, with the opponent and score of the latest half. `results`
// must not be empty, as back() would be undefined. The energy list holds one entry for each of the
// seven players.
void MatchStage::ReplyHalftime(uint32_t stage) {
    const SetupTeamData team{.Players = {0, 1, 2, 3, 4, 5, 6}, .Formation = BUILT_IN_FORMATION_SLOT};
    const HalfResult& half = results.back();
    const std::vector<uint32_t> energy(team.Players.size(), 9);
    game.receiver.OnManageTeam.Invoke(stage, team.Players, half.OpponentTeam, team.Formation,
                                      team.Instructions, team.Items, half.Score1, half.Score2, energy);
    WaitFor("MatchReport");
}

bool MatchStage::IsPlaying() const {
    return scene->GetMatchController().GetState() == MatchController::GameState::PLAYING;
}

}  // namespace qf
