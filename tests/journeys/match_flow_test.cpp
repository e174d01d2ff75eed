#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

TEST(MatchFlow, AStageThatTheGameDataLacksIsPlayedUnderTheStorysOwnNames) {
    Journey journey;
    journey.StartAsNewGuest("Japanese");
    DelegateReceiver& receiver = journey.GetGame().GetNetwork().GetReceiver();
    Lifetime listener;
    using KickOff = std::tuple<wire::InGameTeam, wire::InGameTeam, uint32_t, std::vector<uint32_t>>;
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
    const std::pair<std::string, int> played{game.CurrentPlayingMap, game.CurrentPlayingStage};

    // A newer server's stage, which this version's data does not list
    journey->log.Expect("there is no stage 99");
    const auto& [team1, team2, seed, items] = *kickOff;
    receiver.OnStart1stHalf.Invoke(99, team1, team2, seed, items, 0);
    journey->WaitFor("Stage/Title");
    journey->StepSeconds(1);
    journey->Picture("unknown-stage");
    EXPECT_EQ(journey->TextOf("Stage/Title"), Utility::CurrentDatabase().GetText("map_"));
    EXPECT_EQ(journey->TextOf("Stage/Description"), Utility::CurrentDatabase().GetText("map_description_"));
    EXPECT_EQ((std::pair{game.CurrentPlayingMap, game.CurrentPlayingStage}), played);
}

}  // namespace
}  // namespace qf
