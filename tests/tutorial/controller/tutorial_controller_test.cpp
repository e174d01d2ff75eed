/*
 * Drives a `TutorialController` with a table of its own and a step that the test finishes by hand.
 * `SetAction` hands the step its functions and a callback, `HeldStep` keeps both, and the tests
 * call them later to see what completes, what is cleaned up and what stays silent. The fixture
 * counts completions and collects the messages that the steps send on.
 */
#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/overlay/tutorial_ui_controller.h"

namespace qf {
namespace {

using TutorialStep::ChangeStep;
using TutorialStep::Function;
using TutorialStep::StepCallback;

/// A step that waits until the test finishes it, and counts what was asked of it.
struct HeldStep : TutorialStep::ITutorialStep {
    ChangeStep BeforeStep() override { return ChangeStep::None; }
    void ExecuteStep(Function func, StepCallback callback) override {
        ++executed;
        given = std::move(func);
        finish = std::move(callback);
    }
    // Dropping the callback lets a test tell a stopped step from a waiting one: `finish` is empty
    // after a cleanup and set while the step runs.
    void Cleanup() override {
        ++cleanups;
        finish = {};
    }

    int executed = 0;
    int cleanups = 0;
    Function given;
    StepCallback finish;
};

/// A table of two actions: "held" waits for its step, "nothing" has no steps.
class TableForTest : public TutorialController {
public:
    explicit TableForTest(std::shared_ptr<HeldStep> step) {
        SetupAction({{"held", {step}}, {"nothing", {}}});
        // Only the first table counts.
        SetupAction({{"other", {}}});
    }
};

class TutorialControllerTest : public testing::Test {
protected:
    void SetUp() override {
        overlay.Setup({}, {}, {}, {});
        // The story screen is played by a function that calls `done` before it returns, so a
        // message counts as read within the call that sent it.
        table.Setup({.TutorialUI = &overlay,
                     .OnNovelCommand = [this](const TutorialStep::MessageParam& message, Action done) {
                         novelMessages.push_back(message.message);
                         done();
                     }});
        table.OnActionComplete.Add(Owner::Forever(), [this] { ++completions; });
    }

    // The order matters: the stage is built first and destroyed last, and `step` has to exist
    // before `table`, whose initializer takes it.
    Stage stage;
    TutorialUIController overlay;
    std::shared_ptr<HeldStep> step = std::make_shared<HeldStep>();
    TableForTest table{step};
    int completions = 0;
    std::vector<std::string> novelMessages;
};

TEST_F(TutorialControllerTest, AnActionRunsItsStepsAndCompletesOnceTheyAreDone) {
    // "held" and "nothing" are the two; "other", from the second `SetupAction`, would make it
    // three.
    EXPECT_EQ(table.Actions().size(), 2U);
    table.SetAction({.Type = "held"});
    ASSERT_EQ(step->executed, 1);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(step->given.GetActionParam);
    EXPECT_EQ(step->given.GetActionParam().Type, "held");
    EXPECT_TRUE(step->given.MaskGameObject);
    EXPECT_TRUE(step->given.BlockAll);

    // Messages of the steps reach the runner's story screen.
    bool read = false;
    step->given.NovelCommand({.message = "tutorial_badge_1"}, [&read] { read = true; });
    EXPECT_TRUE(read);
    EXPECT_EQ(novelMessages, std::vector<std::string>{"tutorial_badge_1"});

    step->finish(ChangeStep::Next);
    EXPECT_EQ(completions, 1);

    // With no steps to wait for, the action completes inside `SetAction`, taking the count from 1
    // to 2.
    table.SetAction({.Type = "nothing"});
    EXPECT_EQ(completions, 2);
}

TEST_F(TutorialControllerTest, AnActionThatTheTableLacksIsLoggedStopsTheRunningOneAndNeverCompletes) {
    table.SetAction({.Type = "held"});
    // Taken after the start, so that cleanups made while starting don't pass for the one that the
    // unknown action causes.
    const int cleanups = step->cleanups;
    stage.log.Expect("tutorial action other not found");
    table.SetAction({.Type = "other"});
    EXPECT_GT(step->cleanups, cleanups);
    EXPECT_FALSE(step->finish);
    stage.Step(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TutorialControllerTest, CleanupStopsTheActionWithoutReportingIt) {
    table.SetAction({.Type = "held"});
    table.Cleanup();
    EXPECT_FALSE(step->finish);
    EXPECT_EQ(table.Sequencer().StepIndex(), 0);
    // Clearing after the cleanup must stay silent as well; the frames that follow give a late
    // report time to show up.
    table.Clear();
    stage.Step(3);
    EXPECT_EQ(completions, 0);

    // The same step plays again when its action comes again.
    table.SetAction({.Type = "held"});
    EXPECT_EQ(step->executed, 2);
}

}  // namespace
}  // namespace qf
