/*
 * Plays a demo match through its screens: the first half is started directly on the game, the
 * half-time team page leads on to the second, and the result page leads back to the lobby. The
 * first half's score must carry over.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/store/current_data.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

/// Played in each language that the player can choose.
class DemoMatch : public testing::TestWithParam<const char*> {};

TEST_P(DemoMatch, IsPlayedWithoutTheServerAndGivesThePlayersOwnAccountBack) {
    Journey journey;
    journey.StartAsNewGuest(GetParam());
    // Keeps the address, not a copy: the last check asks for the same object to be current again.
    const UserData* player = &Utility::CurrentUserData();

    journey.GetGame().GoToDemoFirstHalf(SimulationMode::Normal, 4000, 3, 2, "");
    const auto first = journey->WaitFor<SceneSimulation>();
    journey->StepSeconds(2);
    journey->Picture("intro");
    first->Skip();
    const uint32_t myScore = first->GetSceneState().ScoreTeam1;
    journey->Click("MatchReport/ManageTeam");
    journey->Aim("BtnStartMatch");
    journey->StepSeconds(1);
    journey->Picture("half-time-team");
    journey->Click("BtnStartMatch");

    journey->Click("MatchItem_3001");
    const auto second = journey->WaitFor<SceneSimulation>();
    // Compared before the second half is skipped, so the score must be there from its start.
    EXPECT_EQ(second->GetSceneState().ScoreTeam1, myScore);
    journey->Click("HUD/Setting");
    // Without this wait, the missing button could just mean a window not yet open.
    journey->WaitFor("SettingInSimu");
    EXPECT_FALSE(journey->Find("Giveup"));
    journey->Click("CloseButton");
    second->Skip();
    journey->Aim("MatchReport/Continue");
    journey->Picture("result");
    journey->Click("MatchReport/Continue");
    journey.WaitForLobby();
    EXPECT_EQ(&Utility::CurrentUserData(), player);
}

INSTANTIATE_TEST_SUITE_P(In, DemoMatch, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& run) { return std::string(run.param); });

}  // namespace
}  // namespace qf
