/*
 * Runs tutorial steps that watch windows or steer the match, each by itself and without a
 * sequencer. A test calls `ExecuteStep` with functions and a callback from a `Recorder`, steps the
 * stage, and reads from the recorder what the step masked, blocked and reported. Windows are built
 * from small YAML texts, and the last test uses a real demo match. Most reports come frames later,
 * so the checks depend on how far the stage was stepped.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "tests/support/match_stage/match_stage.h"
#include "tutorial/steps/window_steps.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf::TutorialStep {
namespace {

/// Writes down what a step asks of the overlay, and the moves it reports.
struct Recorder {
    // The functions point back to this recorder, so it must outlive the step that holds them; the
    // tests declare it first. Members not set here stay empty.
    Function NewFunction() {
        Function func;
        func.BlockAll = [this] { ++blocks; };
        func.MaskGameObject = [this](Handle<Node> target) { masked = target; };
        return func;
    }

    StepCallback NewCallback() {
        return [this](ChangeStep move) { moves.push_back(move); };
    }

    int blocks = 0;
    Handle<Node> masked;
    std::vector<ChangeStep> moves;
};

// For nodes that exist and carry a `Button`; there is no check for either.
bool ButtonOn(const Handle<Node>& node) {
    return node->GetComponent<Button>()->Enabled();
}

// Doubled braces are how fmt writes a single one. "Shop(Clone)" and "Buy" give {name: Shop(Clone),
// WindowTracker: {}, children: [{name: Buy, Button: {}}]}.
Handle<Node> OpenWindow(Stage& stage, const std::string& name, const std::string& button) {
    return stage.Build(
        fmt::format("{{name: {}, WindowTracker: {{}}, children: [{{name: {}, Button: {{}}}}]}}", name,
                    button),
        stage.CanvasNode());
}

TEST(StepToMainMenu, LeavesOnlyTheBackButtonUntilAScreenWithoutItOpens) {
    Stage stage;
    const Handle<Node> header = stage.Build(
        "{name: Header(Clone), children: [{name: HeaderBackBtn, Button: {}}, {name: AddGold, Button: {}}]}",
        stage.CanvasNode());
    OpenWindow(stage, "Shop(Clone)", "Buy");
    stage.Step();

    Recorder recorder;
    const auto step = StepToMainMenu::New("");
    EXPECT_EQ(step->BeforeStep(), ChangeStep::None);
    step->ExecuteStep(recorder.NewFunction(), recorder.NewCallback());
    EXPECT_EQ(recorder.blocks, 1);
    EXPECT_FALSE(recorder.masked) << "the back button is pointed at from the end of the frame on";
    stage.Step();
    ASSERT_TRUE(recorder.masked);
    EXPECT_EQ(recorder.masked->name, "HeaderBackBtn");

    // A window that opens while the step runs is locked like the rest, though it wasn't there when
    // the step began.
    const Handle<Node> gacha = OpenWindow(stage, "Gacha(Clone)", "Roll");
    stage.Step(2);
    EXPECT_FALSE(ButtonOn(gacha->Find("Roll")));
    EXPECT_FALSE(ButtonOn(header->Find("AddGold")));
    EXPECT_TRUE(ButtonOn(header->Find("HeaderBackBtn")));
    EXPECT_TRUE(recorder.moves.empty()) << "a window with the back button keeps the step going";

    // The back button has to be hidden before the window opens. Were it still showing, this window
    // would keep the step going just as the last one did.
    header->Find("HeaderBackBtn")->SetActive(false);
    OpenWindow(stage, "MainMenu(Clone)", "Play");
    stage.Step(2);
    EXPECT_EQ(recorder.moves, std::vector{ChangeStep::Next});

    step->Cleanup();
    EXPECT_TRUE(ButtonOn(gacha->Find("Roll")));
    EXPECT_TRUE(ButtonOn(header->Find("AddGold")));
    // Opened without a back button in sight, the very case that ended the step before, so a
    // listener left behind would add a second move.
    OpenWindow(stage, "Arena(Clone)", "Fight");
    stage.Step(2);
    EXPECT_EQ(recorder.moves.size(), 1U) << "a cleaned-up step hears of no more windows";
}

// Two ways to arrive with the back button already hidden: first with no window at all, where the
// step waits, then with the menu open, where it goes on by itself. The same step object is used
// for both, which works because `Cleanup` comes in between.
TEST(StepToMainMenu, OnTheMainMenuAlreadyItGoesOnAtTheEndOfTheFrame) {
    Stage stage;
    stage.Build("{name: Header(Clone), children: [{name: HeaderBackBtn, active: false, Button: {}}]}",
                stage.CanvasNode());
    Recorder recorder;
    const auto step = StepToMainMenu::New("");
    step->ExecuteStep(recorder.NewFunction(), recorder.NewCallback());
    stage.Step(3);
    EXPECT_TRUE(recorder.moves.empty()) << "with no window open yet it waits for one";

    OpenWindow(stage, "MainMenu(Clone)", "Play");
    stage.Step(2);
    EXPECT_EQ(recorder.moves, std::vector{ChangeStep::Next});
    step->Cleanup();

    // Entered again while the menu is open: nothing would change under the block, so it goes on.
    step->ExecuteStep(recorder.NewFunction(), recorder.NewCallback());
    EXPECT_EQ(recorder.moves.size(), 1U) << "not from inside the call";
    stage.Step();
    EXPECT_EQ(recorder.moves.size(), 2U);
    // Still empty after both runs, since there was no back button showing to point at.
    EXPECT_FALSE(recorder.masked);
    step->Cleanup();
}

TEST(StepClearCloseableUI, ClosesEveryCloseableWindowAndGoesOnAtOnce) {
    Stage stage;
    int cleanups = 0;
    std::vector<Handle<Node>> windows;
    for (const char* name : {"Notice", "Reward"}) {
        windows.push_back(
            stage.Build(fmt::format("{{name: {}, UICloseable: {{}}}}", name), stage.CanvasNode()));
        // Counting these events shows that the windows were closed through `UICloseable` and not
        // just removed from the scene.
        windows.back()->GetComponent<UICloseable>()->AddCleanupEvent([&cleanups] { ++cleanups; });
    }
    const Handle<Node> other = stage.Build("{name: Menu, Button: {}}", stage.CanvasNode());
    stage.Step();

    Recorder recorder;
    const auto step = StepClearCloseableUI::New();
    // The step gets no overlay functions at all, so it has to do its work without calling one.
    step->ExecuteStep({}, recorder.NewCallback());
    EXPECT_EQ(recorder.moves, std::vector{ChangeStep::Next});
    EXPECT_EQ(cleanups, 2);
    // The report and the cleanup events come within the call, while the nodes are checked a frame
    // later.
    stage.Step();
    EXPECT_FALSE(windows[0]);
    EXPECT_FALSE(windows[1]);
    EXPECT_TRUE(other);

    step->ExecuteStep({}, recorder.NewCallback());
    EXPECT_EQ(recorder.moves.size(), 2U) << "with nothing to close it goes on at once too";
}

// The three steps are started where no match exists. They must neither fail nor report, which
// means that a tutorial reaching them outside the match stands still until something else stops
// it.
TEST(MatchSteps, OutsideTheMatchTheyNeitherActNorCallBack) {
    Stage stage;
    Recorder recorder;
    int transitions = 0;
    int reached = 0;
    const std::vector<std::shared_ptr<ITutorialStep>> steps{
        StepKickoff::New(0, [&transitions] { ++transitions; }),
        StepResumeSimulation::New(),
        StepWaitAtSimulationTick::New(0, [&reached] { ++reached; }),
    };
    for (const auto& step : steps) {
        EXPECT_EQ(step->BeforeStep(), ChangeStep::None);
        step->ExecuteStep({}, recorder.NewCallback());
    }
    stage.StepSeconds(2);
    EXPECT_TRUE(recorder.moves.empty());
    // Both counters can only grow, so a sum of 0 means that neither function was called.
    EXPECT_EQ(transitions + reached, 0);
    for (const auto& step : steps) {
        step->Cleanup();
    }
}

// One match is carried through the whole sequence, and `recorder.moves` keeps growing: 1 after the
// kick-off, 2 at tick 500, 3 for the tick already passed, 4 after resuming. Each part relies on
// the state that the one before it left behind.
TEST(MatchSteps, TheDemoMatchKicksOffStopsAtItsTicksAndPlaysOn) {
    MatchStage stage;
    SimulationParam half = stage.NewHalf(1);
    half.Mode = SimulationMode::Demo;
    stage.Load(std::move(half));
    stage.StepSeconds(3);
    EXPECT_FALSE(stage.IsPlaying()) << "the demo waits for the tutorial's kick-off";

    Recorder recorder;
    int transitions = 0;
    // The returned pointer isn't kept, yet the transition still has to arrive once the match
    // plays.
    StepKickoff::New(0, [&transitions] { ++transitions; })->ExecuteStep({}, recorder.NewCallback());
    EXPECT_EQ(recorder.moves, std::vector{ChangeStep::Next}) << "it goes on without waiting for the kick-off";
    stage.StepUntil([&stage] { return stage.IsPlaying(); });
    EXPECT_EQ(transitions, 1);

    int reached = 0;
    const auto wait = StepWaitAtSimulationTick::New(500, [&reached] { ++reached; });
    wait->ExecuteStep({}, recorder.NewCallback());
    // The kick-off's move is already in the list, so the second one is the wait's. The limit is 60
    // seconds of game time instead of the usual 30.
    stage.StepUntil([&recorder] { return recorder.moves.size() == 2; }, 60);
    wait->Cleanup();
    MatchController& match = stage.scene->GetMatchController();
    EXPECT_TRUE(match.IsPaused());
    // At least 500 and not exactly, as the match may be a little further when the wait notices.
    EXPECT_GE(stage.Tick(), 500U);
    EXPECT_EQ(reached, 1);

    // A wait for a tick already passed ends at the next clock event, and the match stays paused.
    const auto passed = StepWaitAtSimulationTick::New(100, {});
    passed->ExecuteStep({}, recorder.NewCallback());
    stage.Step(2);
    passed->Cleanup();
    EXPECT_EQ(recorder.moves.size(), 3U);
    EXPECT_TRUE(match.IsPaused());
    const uint32_t pausedAt = stage.Tick();
    stage.StepSeconds(1);
    EXPECT_EQ(stage.Tick(), pausedAt);

    StepResumeSimulation::New()->ExecuteStep({}, recorder.NewCallback());
    // The step reports at once, whereas the match is looked at after another second.
    EXPECT_EQ(recorder.moves.size(), 4U);
    stage.StepSeconds(1);
    EXPECT_FALSE(match.IsPaused());
    EXPECT_GT(stage.Tick(), pausedAt);
}

}  // namespace
}  // namespace qf::TutorialStep
