// Where a new player's game begins: the demo match, at the half that the tutorial stands at.
#include <gtest/gtest.h>

#include "lobby/scene_lobby.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"
#include "tutorial/runner/tutorial_runner.h"

namespace qf {
namespace {

/// The steps of the tutorial "start" that begin a half of the demo or its half-time.
constexpr uint32_t HALFTIME_STEP = 8;
constexpr uint32_t SECOND_HALF_STEP = 16;

class TutorialStart : public testing::Test {
protected:
    void StartAsNewPlayer() {
        journey.Start();
        journey.PassFirstDialogs();
        journey->Click("LoginSelection/OtherWay");
        journey->Click("OtherWayLogin/CreateGuestId");
        journey->Click("CreateGuestId/StartGame");
    }

    /// Quits at the tutorial's step `step` and starts again with the stored login.
    void RestartAt(uint32_t step) {
        journey.Command(fmt::format("tutorial start {}", step));
        journey.Start();
    }

    SimulationParam Half() {
        const Handle<SceneSimulation> scene = journey->WaitFor<SceneSimulation>();
        return scene->GetSceneState();
    }

    Journey journey{Journey::Options{.tutorial = true}};
};

TEST_F(TutorialStart, ANewPlayerJoinsTheDemoLateAndARestartReturnsToTheHalfTheTutorialStandsAt) {
    StartAsNewPlayer();
    const SimulationParam first = Half();
    EXPECT_EQ(first.Mode, SimulationMode::Demo);
    EXPECT_EQ(first.Half, 1U);
    EXPECT_EQ(first.Tick, 4000U);
    EXPECT_EQ(first.ScoreTeam1, 3U);
    EXPECT_EQ(first.ScoreTeam2, 2U);
    EXPECT_FALSE(World::Current().FindComponent<SceneLobby>());
    journey->StepSeconds(1);
    journey->Picture("demo");

    RestartAt(HALFTIME_STEP);
    journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "ManageTeam"; });
    journey->StepSeconds(1);
    journey->Picture("half-time");

    RestartAt(SECOND_HALF_STEP);
    const SimulationParam second = Half();
    EXPECT_EQ(second.Half, 2U);
    EXPECT_EQ(second.MatchState, "second_half");
}

}  // namespace
}  // namespace qf
