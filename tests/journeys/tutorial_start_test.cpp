// Where a new player's game begins: the demo match, at the half that the tutorial stands at.
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "lobby/scene_lobby.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"
#include "tutorial/runner/tutorial_runner.h"

namespace qf {
namespace {

/// The steps of the tutorial "start" that begin a half of the demo or its half-time.
constexpr uint32_t HALFTIME_STEP = 8;
constexpr uint32_t SECOND_HALF_STEP = 16;
/// The step of the lesson after the demo that points at the team button.
constexpr uint32_t TEAM_STEP = 4;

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

// A new player who closes the policy dialog at the title is asked again in the clubhouse, over Eve's first
// lesson, and can agree there before the lesson goes on.
TEST_F(TutorialStart, APolicyClosedAtTheTitleCanBeAgreedToOverTheFirstLesson) {
    journey.Start();
    journey->Click("SelectLanguage/English");
    journey->Click("PolicyDialog/CloseButton");
    journey->WaitUntilGone("PolicyDialog");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->Click("CreateGuestId/StartGame");
    journey->WaitFor<SceneSimulation>();

    journey.Command("tutorial beginning_1_1 0");
    journey.Start();
    journey->WaitFor<SceneLobby>();
    journey->StepUntil(
        [&] {
            if (journey->CanTouch("NovelRunner/NextNovel")) {
                journey->Click("NovelRunner/NextNovel");
            }
            const Handle<Node> runner = World::Current().Find("TutorialRunner(Clone)");
            const TutorialRunner::Step step =
                runner ? runner->GetComponent<TutorialRunner>()->GetCurrentStep() : TutorialRunner::Step{};
            return step.Id == "beginning_1_1" && step.CurrentStep == TEAM_STEP;
        },
        120);
    journey->StepSeconds(1);
    journey->Picture("policy over the lesson");
    // Started again there, the lesson comes back at its team button at once, and the dialog opens over it.
    journey.Start();
    journey->WaitFor<SceneLobby>();
    journey->WaitFor("PolicyDialog");
    journey->StepSeconds(1);
    journey->Picture("policy after a restart");
    journey->Click("PolicyDialog/Confirm");
    journey->WaitUntilGone("PolicyDialog");
    EXPECT_EQ(Prefs::GetInt("accept_policy"), 1);
    // The lesson goes on: Eve points at the team button.
    journey->WaitFor("DialogWithPointer");
    journey->Click("MainMenu/Bar/TeamPreset");
    journey->WaitFor("SetupTeam");
    journey->StepSeconds(1);
    journey->Picture("team");
}

}  // namespace
}  // namespace qf
