/*
 * Plays matches through the game's own screens and listens on the network receiver for the
 * messages that start a half. One test keeps a real kick-off and sends it again, altered, through
 * the same receiver; the other uses two clients, so that one player can meet the other in the
 * arena, and restarts at half-time. In both, the handler has to be added before the half is
 * started, and it copies what it hears into locals that are checked afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

TEST(MatchFlow, AStageThatTheGameDataLacksIsPlayedUnderTheStorysOwnNamesAndAnItemThePlayerLacksIsLeftOut) {
    Journey journey;
    journey.StartAsNewGuest("Japanese");
    DelegateReceiver& receiver = journey.GetGame().GetNetwork().GetReceiver();
    Lifetime listener;
    using KickOff = std::tuple<wire::InGameTeam, wire::InGameTeam, uint32_t, std::vector<uint32_t>>;
    // Empty until a kick-off is heard, which the test asserts before it reads the value.
    std::optional<KickOff> kickOff;
    receiver.OnStart1stHalf.Add(
        &listener,
        [&](uint32_t, const wire::InGameTeam& team1, const wire::InGameTeam& team2, uint32_t seed,
            const std::vector<uint32_t>& items, uint32_t) { kickOff.emplace(team1, team2, seed, items); });
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    journey->WaitFor("CameraSwitch");
    journey->Click("HUD/Setting");
    journey->Click("SettingInSimu/Giveup");
    journey->Click("Giveup/Confirm");
    journey->WaitFor("Singleplayer");
    ASSERT_TRUE(kickOff);
    const GameState& game = Utility::CurrentGameState();
    // Copies, because game is a reference whose fields may change; the last check compares them
    // with what it holds after the unknown stage.
    const std::pair<std::string, int> played{game.CurrentPlayingMap, game.CurrentPlayingStage};

    // A newer server's stage, which this version's data does not list, with an item that the player lacks
    journey->log.Expect("there is no stage 99");
    journey->log.Expect("there is no match item in slot 999");
    // The parts are copied out because the Invoke below also reaches the handler above, which
    // replaces the contents of kickOff while the arguments are still in use.
    auto [team1, team2, seed, items] = *kickOff;
    items.push_back(999);
    receiver.OnStart1stHalf.Invoke(99, team1, team2, seed, items, 0);
    journey->WaitFor("Stage/Title");
    journey->StepSeconds(1);
    journey->Picture("unknown-stage");
    EXPECT_EQ(journey->TextOf("Stage/Title"), Utility::CurrentDatabase().GetText("map_"));
    EXPECT_EQ(journey->TextOf("Stage/Description"), Utility::CurrentDatabase().GetText("map_description_"));
    EXPECT_EQ((std::pair{game.CurrentPlayingMap, game.CurrentPlayingStage}), played);
}

TEST(MatchFlow, AnArenaMatchResumedAtHalfTimeStartsTheSecondHalfWithWhatThePlayerChose) {
    Journey journey;
    journey.StartAsNewGuest();
    // Copied now, since the current user is another player once the second client has started.
    const std::string rival = Utility::CurrentUserData().GetDisplayName();
    ClearTheStagesBeforeTheArena(journey);
    journey->Click("MainMenu/MultiPlayer");
    journey->DragOnto("Cat_1", "Cat_2");
    journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");

    // The first player has already entered the arena with a team, so this one can find that name
    // among the opponents.
    journey.UseClient("second-phone");
    journey.StartAsNewGuest("Thai");
    ClearTheStagesBeforeTheArena(journey);
    journey->Click("MainMenu/MultiPlayer");
    journey->DragOnto("Cat_1", "Cat_2");
    journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
    journey->StepSeconds(1);
    journey->Click(fmt::format("OpponentListItem(Clone)/={}", rival));
    journey->Click("BtnStartMatch");
    journey->StepUntil([] {
        const auto match = World::Current().FindComponent<MatchController>();
        return match && match->GetState() == MatchController::GameState::PLAYING;
    });
    journey->WaitFor<SceneSimulation>()->Skip();
    journey->WaitFor("MatchReport");

    journey.Start();
    journey->WaitFor("SetupTeam/ScorePanel");
    journey->StepSeconds(1);
    journey->Picture("arena-half-time");
    EXPECT_TRUE(journey->Shows(rival));
    Lifetime listener;
    std::vector<uint32_t> instructions;
    // Added to the game's receiver after the restart and before the second half is started, so the
    // message cannot be missed.
    journey.GetGame().GetNetwork().GetReceiver().OnStartArena2ndHalf.Add(
        &listener, [&](const std::string&, const wire::UserBadge&, const wire::InGameTeam& team,
                       const auto&...) { instructions = team.instruction; });
    journey->Click("InstructionButton");
    journey->Click("Item_3202");
    journey->Click("InventoryPanel/CloseButton");
    journey->Click("BtnStartMatch");
    journey->StepUntil([&] { return !instructions.empty(); });
    // The match's team names the instruction by its value in the game data.
    const int chosen = Utility::CurrentDatabase().GetValueFromUniqueId(3202);
    EXPECT_EQ(instructions, std::vector<uint32_t>{static_cast<uint32_t>(chosen)});
}

}  // namespace
}  // namespace qf
