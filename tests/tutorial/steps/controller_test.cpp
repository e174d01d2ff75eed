/*
 * Drives the step controller with scripted steps and compares the order in which it asks, runs and
 * cleans them up with an expected text. The steps and the controller's clear and completion events
 * append to one log, so a single string shows how they interleave. The controller asks a step
 * through `BeforeStep`, runs it if the answer is None, and then waits for the callback given to
 * `ExecuteStep`, whose move decides what comes next. Further tests cover reports that come too
 * late, input being switched off and on, and the operations a step is given.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "engine/canvas/input_dispatcher.h"
#include "tests/support/stage.h"
#include "tutorial/steps/controller.h"

namespace qf::TutorialStep {
namespace {

/// Answers `BeforeStep` from a script ('0' run it, '>' next, '<' back, 'S' skip; the last answer repeats)
/// and writes what happens to it into a shared log.
class ScriptedStep : public ITutorialStep {
public:
    ScriptedStep(std::string name, std::string answers, std::string& log)
        : name(std::move(name)), answers(std::move(answers)), log(log) {}

    // The answer is logged before it takes effect, so a step that throws on '!' still shows that
    // it was asked. With "0>" the first question gets '0' and every later one '>'. The index stops
    // at the last letter, so a script needs at least one.
    ChangeStep BeforeStep() override {
        const char answer = answers[std::min(asked++, answers.size() - 1)];
        log += name + "?" + answer + " ";
        switch (answer) {
            case '>':
                return ChangeStep::Next;
            case '<':
                return ChangeStep::Fallback;
            case 'S':
                return ChangeStep::Skip;
            case '!':
                throw std::runtime_error("broken step");
            default:
                return ChangeStep::None;
        }
    }

    // Keeps the callback without calling it, so the list stands still until a test calls `Report`.
    void ExecuteStep(Function func, StepCallback stepCallback) override {
        log += name + "! ";
        function = std::move(func);
        callback = std::move(stepCallback);
    }

    void Cleanup() override {
        log += name + "~ ";
        // As a picture does whose close action runs when the overlay is cleared.
        if (reportsOnCleanup && callback) {
            Report(ChangeStep::Next);
        }
    }

    /// Reports as a running step does, with a copy, since reporting cleans the step up.
    void Report(ChangeStep move) const {
        const StepCallback report = callback;
        report(move);
    }

    std::string name;
    std::string answers;
    std::string& log;
    std::size_t asked = 0;
    bool reportsOnCleanup = false;
    Function function;
    StepCallback callback;
};

class SequencerTest : public testing::Test {
protected:
    SequencerTest() {
        controller.OnClearUI.Add(Owner::Forever(), [this] { log += "clear "; });
        controller.OnCompleteCallback.Add(Owner::Forever(), [this] { log += "done "; });
    }

    /// Steps are named by their number among all made; a null script is an empty entry.
    StepList Steps(const std::vector<const char*>& scripts) {
        StepList list;
        for (const char* script : scripts) {
            // An empty entry takes up a number too: the scripts ">", null and "0" give the steps 0
            // and 2.
            made.push_back(script != nullptr
                               ? std::make_shared<ScriptedStep>(std::to_string(made.size()), script, log)
                               : nullptr);
            list.push_back(made.back());
        }
        return list;
    }

    std::string Take() { return std::exchange(log, ""); }

    // Members are destroyed in reverse order, so the controller goes first, while the steps, the
    // log and the stage it may touch still exist.
    Stage stage;
    std::string log;
    std::vector<std::shared_ptr<ScriptedStep>> made;
    Controller controller;
};

// In the log "0?>" is step 0 being asked and answering '>', "0!" is its run and "0~" its cleanup.
TEST_F(SequencerTest, WalksAListByTheMovesItsStepsAskFor) {
    struct Case {
        const char* name;
        std::vector<const char*> scripts;
        /// Which step reports and how, once the list has been started.
        std::vector<std::pair<int, ChangeStep>> reports;
        const char* expected;
    };
    // The screen is cleared once at the start, once before each entry is looked at and once at the
    // end, so an empty list gives two clears, and a null entry still has one before it. At the end
    // all steps are cleaned up, including those already cleaned after their own report; a single
    // step that ran and ended its list therefore shows "0~ 0~".
    const std::vector<Case> cases = {
        {"an empty list ends at once", {}, {}, "clear clear done "},
        {"steps whose goal holds are passed over in the same call",
         {">", ">"},
         {},
         "clear clear 0?> clear 1?> 0~ 1~ clear done "},
        {"a step reporting Next hands over to the following one",
         {"0", "0"},
         {{0, ChangeStep::Next}, {1, ChangeStep::Next}},
         "clear clear 0?0 0! 0~ clear 1?0 1! 1~ 0~ 1~ clear done "},
        {"going back from the first step stays on it",
         {"<0"},
         {{0, ChangeStep::Next}},
         "clear clear 0?< clear 0?0 0! 0~ 0~ clear done "},
        {"a report of None asks the same step again, which may pass itself over",
         {"0>", "0"},
         {{0, ChangeStep::None}},
         "clear clear 0?0 0! 0~ clear 0?> clear 1?0 1! "},
        {"a report of Fallback runs the step before again",
         {"0", "0"},
         {{0, ChangeStep::Next}, {1, ChangeStep::Fallback}},
         "clear clear 0?0 0! 0~ clear 1?0 1! 1~ clear 0?0 0! "},
        {"a Skip from the first of five ends the list, and all five are cleaned up",
         {"0", "0", "0", "0", "0"},
         {{0, ChangeStep::Skip}},
         "clear clear 0?0 0! 0~ 0~ 1~ 2~ 3~ 4~ clear done "},
        {"a Skip answered before running ends the list as well",
         {"S", "0"},
         {},
         "clear clear 0?S 0~ 1~ clear done "},
        {"an empty entry ends the list as if it had run out",
         {">", nullptr, "0"},
         {},
         "clear clear 0?> clear 0~ 2~ clear done "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Restarts the numbering at 0, so that the names in the expected text and the indexes in
        // `reports` fit each case.
        made.clear();
        const StepList list = Steps(test.scripts);
        controller.RunStep({}, list);
        for (const auto& [index, move] : test.reports) {
            made[index]->Report(move);
        }
        EXPECT_EQ(Take(), test.expected);
        // Some cases leave a step waiting. Cleaning up here and dropping the log keeps its traces
        // out of the next case's text.
        controller.Cleanup();
        Take();
    }
}

TEST_F(SequencerTest, ANewListCleansUpTheWaitingOneFirstAndRaisesNoCompletionForIt) {
    const StepList first = Steps({"0", "0"});
    controller.RunStep({}, first);
    EXPECT_EQ(controller.StepIndex(), 0);
    const StepList second = Steps({"0"});
    Take();
    controller.RunStep({}, second);
    // Step 1 is cleaned up although it never ran. There is no "done", since the old list was
    // broken off and did not end.
    EXPECT_EQ(Take(), "0~ 1~ clear clear 2?0 2! ");

    controller.Cleanup();
    EXPECT_EQ(Take(), "2~ clear ");
    EXPECT_EQ(controller.StepIndex(), 0);
}

TEST_F(SequencerTest, AReportOfAStepAlreadyCleanedUpIsVoid) {
    const StepList list = Steps({"0", "0"});
    controller.RunStep({}, list);
    const std::shared_ptr<ScriptedStep> first = made[0];
    const StepCallback stale = first->callback;

    // Reporting twice counts once.
    stale(ChangeStep::Next);
    stale(ChangeStep::Next);
    // Had the second call counted, the controller would have moved past step 1, the last of the
    // list.
    EXPECT_EQ(controller.StepIndex(), 1);

    // A list replaced or cleaned up from outside hears nothing more from its steps.
    const StepCallback waiting = made[1]->callback;
    controller.Cleanup();
    Take();
    waiting(ChangeStep::Next);
    EXPECT_EQ(Take(), "");

    const StepList again = Steps({"0"});
    controller.RunStep({}, again);
    Take();
    // Either Skip would end the running list and log "done" if it got through.
    waiting(ChangeStep::Skip);
    stale(ChangeStep::Skip);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(controller.StepIndex(), 0);

    // The running step of a list being replaced reports while it is cleaned up: that moves nothing.
    const StepList closing = Steps({"0", "0"});
    // Steps 3 and 4 make up this list, and 4 is the one running when it is replaced. Its report
    // arrives from inside the controller's own cleanup; if it counted, the old list would move on
    // in the middle of being replaced.
    made[4]->reportsOnCleanup = true;
    controller.RunStep({}, closing);
    made[3]->Report(ChangeStep::Next);
    EXPECT_EQ(controller.StepIndex(), 1);
    Take();
    controller.RunStep({}, Steps({"0"}));
    EXPECT_EQ(Take(), "3~ 4~ clear clear 5?0 5! ");
}

TEST_F(SequencerTest, InputIsOffWhileItDecidesAndOnWhileAStepRuns) {
    const Handle<InputDispatcher> input = stage.Build("InputDispatcher:")->GetComponent<InputDispatcher>();
    std::string seen;
    controller.OnClearUI.Add(Owner::Forever(), [&] { seen += input->Enabled() ? "on " : "off "; });
    const StepList list = Steps({"0"});
    controller.RunStep({}, list);
    // The first clear comes while input is still on, the second after it was switched off and
    // before the step is asked.
    EXPECT_EQ(seen, "on off ");
    EXPECT_TRUE(input->Enabled());

    // A step that fails while it is asked leaves the list where it was, with input off.
    const StepList broken = Steps({">", "!"});
    EXPECT_THROW(controller.RunStep({}, broken), std::runtime_error);
    EXPECT_FALSE(input->Enabled());
    // This is the position in the list: the second entry, the one that threw.
    EXPECT_EQ(controller.StepIndex(), 1);
    EXPECT_EQ(Take().find("done"), std::string::npos);

    controller.Cleanup();
    EXPECT_TRUE(input->Enabled());
}

// The operations are put together when a step is run, so the two steps of one list can be given
// different ones.
TEST_F(SequencerTest, AStepGetsTheOperationsThatHaveSubscribersAndTheRunningAction) {
    TutorialAction action;
    action.Type = "mainmenu";
    const StepList list = Steps({"0", "0"});
    controller.RunStep(action, list);
    const Function& bare = made[0]->function;
    // Nothing has subscribed yet, so each operation is empty, which a step can test before it
    // calls one.
    EXPECT_FALSE(bare.BlockAll || bare.ShowImage || bare.ShowImageWithDialog || bare.MaskGameObject ||
                 bare.PointGameObject || bare.HigthlightGameObject || bare.HigthlightWithoutPointer ||
                 bare.MaskWithDialogGameObject || bare.NovelCommand);
    EXPECT_EQ(bare.GetActionParam().Type, "mainmenu");

    std::string calls;
    const Handle<Node> target = stage.Build("name: Target");
    controller.OnBlockAll.Add(Owner::Forever(), [&] { calls += "block "; });
    controller.OnDialog.Add(Owner::Forever(), [&](Handle<Node> node, const std::string& key) {
        calls += node->name + ":" + key + " ";
    });
    controller.OnShowImage.Add(Owner::Forever(), [&](const std::string& path, const Action& onClose) {
        calls += "image " + path + " ";
        onClose();
    });
    controller.OnNovelCommand.Add(Owner::Forever(), [&](const MessageParam& message, const Action& done) {
        calls += message.message + " ";
        done();
    });
    // Step 1 runs only now, after the subscriptions above, and so receives what step 0 lacked.
    made[0]->Report(ChangeStep::Next);
    const Function& full = made[1]->function;
    // Asserted because the lines below call these operations.
    ASSERT_TRUE(full.BlockAll && full.MaskWithDialogGameObject && full.ShowImage && full.NovelCommand);
    EXPECT_FALSE(full.MaskGameObject);
    full.BlockAll();
    full.MaskWithDialogGameObject(target, "tutorial_dialogue_06");
    full.ShowImage("gacha", [&] { calls += "closed "; });
    full.NovelCommand({"tutorial_hello", "eve", ""}, [&] { calls += "read "; });
    // The subscribers call the closing actions themselves, so "closed" and "read" come right after
    // the image and the message.
    EXPECT_EQ(calls, "block Target(Clone):tutorial_dialogue_06 image gacha closed tutorial_hello read ");
}

}  // namespace
}  // namespace qf::TutorialStep
