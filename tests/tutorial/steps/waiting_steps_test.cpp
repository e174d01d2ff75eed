/*
 * Drives the waiting steps through a real Controller, with a marker placed behind the step under
 * test. Whether and when the marker's text turns up in the shared log tells if the step was passed
 * at once, after some frames, or not at all. The completion callback writes to the same log, so
 * the order of words is also the order of events. Take reads and empties the log between checks.
 */
#include <gtest/gtest.h>

#include "data/store/current_data.h"
#include "engine/scene/world.h"
#include "tests/support/stage.h"
#include "tutorial/steps/controller.h"
#include "tutorial/steps/waiting_steps.h"

namespace qf::TutorialStep {
namespace {

/// Reports whether it was reached, and then waits for good.
class Marker : public ITutorialStep {
public:
    Marker(std::string name, std::string& log) : name(std::move(name)), log(log) {}

    // Logs on arrival, so the text appears as soon as the controller turns to this step, without a
    // further frame.
    ChangeStep BeforeStep() override {
        log += name + " ";
        return ChangeStep::None;
    }
    // The callback is dropped, so the list cannot finish here. A "done " in the log therefore
    // means that the list ended before the marker was reached.
    void ExecuteStep(Function /*func*/, StepCallback /*callback*/) override {}
    void Cleanup() override {}

    std::string name;
    std::string& log;
};

class WaitingStepsTest : public testing::Test {
protected:
    WaitingStepsTest() {
        controller.OnCompleteCallback.Add(Owner::Forever(), [this] { log += "done "; });
        stage.AddAsset("Scenes/Lobby", "children: [{name: Lobby}]");
        stage.AddAsset("Scenes/Simulation", "children: [{name: HUD}]");
    }

    /// Runs the step and then a marker "reached".
    void Run(const std::shared_ptr<ITutorialStep>& step) {
        // The list is stored in the fixture, so it outlasts this call while the step is still
        // waiting.
        list = {step, std::make_shared<Marker>("reached", log)};
        controller.RunStep({}, list);
    }

    static int Polls() {
        int count = 0;
        for (const Handle<Node>& root : World::Current().Roots()) {
            // Polls are found by the name of their root node. One that is already marked for
            // destruction may still be among the roots and is not counted.
            count += root->name == "WaitingHandle" && !root->IsDestroyPending() ? 1 : 0;
        }
        return count;
    }

    std::string Take() { return std::exchange(log, ""); }

    // Members are destroyed in reverse order: the controller and the list go before the log they
    // write to, and the stage goes last.
    Stage stage;
    std::string log;
    StepList list;
    Controller controller;
};

TEST_F(WaitingStepsTest, AWindowWaitIsPassedOverWhenItsStateHoldsAndPollsUntilItDoes) {
    const Handle<Node> canvas = stage.Build("{name: MainCanvas, children: [{name: Shop, active: false}]}");
    const std::vector<std::string> parents{"MainCanvas(Clone)"};
    struct Case {
        const char* name;
        std::shared_ptr<ITutorialStep> step;
        bool passedAtOnce;
    };
    // An inactive object below a found parent counts as present: Shop satisfies the open wait and
    // holds up the close wait. The active wait does not pass at once even though Shop already has
    // the state it asks for.
    const std::vector<Case> cases = {
        {"open, already open", StepWaitUIOpen::New("MainCanvas(Clone)"), true},
        {"open, hidden below a parent counts", StepWaitUIOpen::New("Shop", parents), true},
        {"close, already gone", StepWaitUIClose::New("Gacha(Clone)"), true},
        {"open, not yet there", StepWaitUIOpen::New("Gacha(Clone)"), false},
        {"close, still there", StepWaitUIClose::New("Shop", parents), false},
        {"active, always waits", StepWaitUIActive::New(false, "Shop", parents), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Run(test.step);
        EXPECT_EQ(Take(), test.passedAtOnce ? "reached " : "");
        EXPECT_EQ(Polls(), test.passedAtOnce ? 0 : 1);
        // Ends the pending poll, so that it cannot report into the next case or be counted there.
        controller.Cleanup();
        stage.Step();
        EXPECT_EQ(Polls(), 0);
    }

    Run(StepWaitUIOpen::New("Gacha(Clone)"));
    stage.Step(2);
    const Handle<Node> gacha = stage.Build("name: Gacha");
    // Building the object does not report by itself; the poll notices it at the next frame.
    EXPECT_EQ(Take(), "");
    stage.Step();
    EXPECT_EQ(Take(), "reached ");

    Run(StepWaitUIClose::New("Gacha(Clone)"));
    gacha->Destroy();
    stage.Step(2);
    EXPECT_EQ(Take(), "reached ");

    const Handle<Node> shop = canvas->Find("Shop");
    Run(StepWaitUIActive::New(true, "Shop", parents));
    stage.Step(2);
    shop->SetActive(true);
    EXPECT_EQ(Take(), "");
    stage.Step();
    EXPECT_EQ(Take(), "reached ");
}

TEST_F(WaitingStepsTest, TheObjectCallbackRunsOnceAsSoonAsTheObjectIsThere) {
    int calls = 0;
    // The name is logged from inside the callback, which shows that it runs before the controller
    // moves on to the marker.
    const auto count = [&](const Handle<Node>& found) {
        ++calls;
        log += found->name + " ";
    };
    Run(StepWaitUICallback::New("Arena(Clone)", count));
    stage.Step(2);
    EXPECT_EQ(calls, 0);
    stage.Build("name: Arena");
    stage.Step();
    EXPECT_EQ(Take(), "Arena(Clone) reached ");

    Run(StepWaitUICallback::New("Arena(Clone)", count));
    // The object exists already, so the callback and the move to the marker both happen within
    // Run, without a frame. The three frames after it must not repeat the call.
    EXPECT_EQ(Take(), "Arena(Clone) reached ");
    stage.Step(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(WaitingStepsTest, SceneWaitsGoOnWhenTheirSceneLoadsAndLogAfterwards) {
    Log::Subscribe(Owner::Forever(), [this](const LogEntry& entry) {
        // Lets through just the two messages of the scene waits and puts them in brackets, which
        // keeps them apart from the marker's text.
        if (entry.message.starts_with("Tutorial wait scene") || entry.message == "wait scene execute") {
            log += "[" + entry.message + "] ";
        }
    });
    Run(StepWaitScene::New("Lobby"));
    World::Current().LoadScene("Scenes/Simulation");
    stage.Step(2);
    // Loading a different scene leaves the step waiting; the message comes from the start of the
    // wait.
    EXPECT_EQ(Take(), "[wait scene execute] ");
    World::Current().LoadScene("Scenes/Lobby");
    stage.Step();
    EXPECT_EQ(Take(), "reached [Tutorial wait scene Lobby complete] ");
    Run(StepWaitScene::New("Lobby"));
    // The scene is already loaded, so the step is passed over and neither message is logged.
    EXPECT_EQ(Take(), "reached ");

    // The match check moves on by one step for the match, and ends the list for the lobby.
    for (const auto& [scene, expected] :
         {std::pair{"Scenes/Simulation", "reached "}, {"Scenes/Lobby", "done "}}) {
        // Each round starts in the lobby, because a check started in the match would pass at once.
        // In the second round the lobby is loaded again, so it is the load that ends the list, not
        // the lobby merely being there.
        World::Current().LoadScene("Scenes/Lobby");
        stage.Step();
        Run(StepCheckSimulationScene::New());
        Take();
        World::Current().LoadScene(scene);
        stage.Step();
        EXPECT_EQ(Take(), expected) << scene;
    }
    Run(StepCheckSimulationScene::New());
    EXPECT_EQ(Take(), "[wait scene execute] ");
    World::Current().LoadScene("Scenes/Simulation");
    stage.Step();
    EXPECT_EQ(Take(), "reached ");
    Run(StepCheckSimulationScene::New());
    EXPECT_EQ(Take(), "reached ");

    // The match lies on top of its stadium's lighting, which stays the active scene.
    World::Current().LoadScene("Scenes/Loading");
    World::Current().LoadScene("Scenes/Simulation", LoadSceneMode::Additive);
    stage.Step();
    // Makes sure that the match is not the active scene, so the step can pass only by looking
    // beyond the active one.
    ASSERT_EQ(World::Current().ActiveScene()->Name(), "Loading");
    Run(StepCheckSimulationScene::New());
    EXPECT_EQ(Take(), "reached ");

    // A poll outlives the scene it started in.
    Run(StepWaitUIOpen::New("Lobby"));
    World::Current().LoadScene("Scenes/Lobby");
    stage.Step(2);
    EXPECT_EQ(Take(), "reached ");
}

TEST_F(WaitingStepsTest, AStageWaitHoldsOnlyOnTheFirstMapBeforeThatStage) {
    Utility::StoryPosition position{"map1", 2};
    // The position is captured by reference, so assigning to it below changes what the step reads
    // at its next poll.
    Utility::SetupData({.storyPosition = [&position] { return position; }});
    Run(StepWaitStageClear::New(4));
    EXPECT_EQ(Take(), "");
    position.stage = 4;
    stage.Step();
    EXPECT_EQ(Take(), "reached ");

    // Stage 1 of map2 is below 4 but passes because of the map; stage 5 of map1 passes because 5
    // is beyond 4.
    for (const Utility::StoryPosition& passed : {Utility::StoryPosition{"map2", 1}, {"map1", 5}}) {
        position = passed;
        Run(StepWaitStageClear::New(4));
        EXPECT_EQ(Take(), "reached ") << passed.map;
    }
    Utility::SetupData({});
    Run(StepWaitStageClear::New(4));
    EXPECT_EQ(Take(), "reached ") << "without a game state";
}

TEST_F(WaitingStepsTest, WaitingForTheServerNeverEndsByItself) {
    Run(WaitServer::New());
    stage.Step(5);
    EXPECT_EQ(Take(), "");
    Run(StepWaitUIOpen::New("MainCanvas(Clone)"));
    EXPECT_EQ(Take(), "");
    // The marker stands at index 1 in both lists, so 0 says that the controller has not got past
    // the first step.
    EXPECT_EQ(controller.StepIndex(), 0);
}

}  // namespace
}  // namespace qf::TutorialStep
