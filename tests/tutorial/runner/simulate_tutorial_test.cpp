/*
 * Runs tutorials step by step against tables and callbacks held in the fixture, with no scene.
 * PlayTutorialId announces step 0 through OnUpdateTutorial, and a call to TutorialComplete then
 * either announces the next step or ends the tutorial. What was announced is kept as "id:step" in
 * `played`, and reported ends go to `completed`, so the tests compare whole sequences.
 */
#include <gtest/gtest.h>

#include "tutorial/runner/simulate_tutorial.h"

namespace qf {
namespace {

// The actions are all alike, since the tests depend on their number and not on what they do.
Database::Tutorial Tutorial(const std::string& id, std::size_t actions) {
    Database::Tutorial tutorial{.Id = id, .Condition = "client_tutorial"};
    tutorial.Action.resize(actions, Database::TutorialAction{.Type = "wait_server"});
    return tutorial;
}

/// A runner that finishes each step when told to, and remembers what it was asked to play.
class SimulateTutorialTest : public testing::Test {
protected:
    // Replaces both tables together, so that the order in the list and the lookup by id agree.
    void SetList(std::vector<Database::Tutorial> list) {
        tutorials = std::move(list);
        entries = {};
        for (const Database::Tutorial& tutorial : tutorials) {
            entries.TryAdd(tutorial.Id, tutorial);
        }
    }

    // The getters return references to the fixture's tables, so a later SetList reaches a runner
    // that is already made.
    SimulateTutorial Make(bool ignoreNext) {
        return SimulateTutorial(
            {.IgnoreNextTutorial = ignoreNext,
             .TutorialEntries = [this]() -> const SimulateTutorial::Entries& { return entries; },
             .Tutorials = [this]() -> const std::vector<Database::Tutorial>& { return tutorials; },
             .OnUpdateTutorial =
                 [this](const std::string& id, uint32_t step) {
                     // Recorded before the step is finished, or nested steps would be listed in
                     // reverse.
                     played.push_back(id + ":" + std::to_string(step));
                     if (finishAtOnce) {
                         simulate->TutorialComplete();
                     }
                 },
             .OnTutorialComplete = [this](const std::string& id) { completed.push_back(id); }});
    }

    std::vector<Database::Tutorial> tutorials;
    SimulateTutorial::Entries entries;
    std::vector<std::string> played;
    std::vector<std::string> completed;
    bool finishAtOnce = false;
    // Points at the test's own runner and must be set before `finishAtOnce` is used.
    SimulateTutorial* simulate = nullptr;
};

// Three actions give steps 0, 1 and 2. The third completion is the one that reports the end, and a
// fourth changes nothing.
TEST_F(SimulateTutorialTest, PlaysEachStepWhenThePreviousIsDoneAndThenReportsTheEnd) {
    SetList({Tutorial("tutorial_badge", 3), Tutorial("tutorial_arena", 2)});
    SimulateTutorial tutorial = Make(true);
    tutorial.PlayTutorialId("tutorial_badge");
    EXPECT_EQ(played, std::vector<std::string>{"tutorial_badge:0"});
    tutorial.TutorialComplete();
    tutorial.TutorialComplete();
    EXPECT_EQ(played, (std::vector<std::string>{"tutorial_badge:0", "tutorial_badge:1", "tutorial_badge:2"}));
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(tutorial.Current());
    EXPECT_EQ(tutorial.Current()->Step, 2U);

    // The last step done ends the tutorial alone, although another follows in the list.
    tutorial.TutorialComplete();
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial_badge"});
    EXPECT_FALSE(tutorial.Current());
    tutorial.TutorialComplete();
    EXPECT_EQ(played.size(), 3U);
    EXPECT_EQ(completed.size(), 1U);
}

// Finishing "a" leads straight into "b". The end is reported once, with the id of the last
// tutorial.
TEST_F(SimulateTutorialTest, WithoutIgnoringTheNextItGoesOnToTheFollowingTutorialUntilTheLast) {
    SetList({Tutorial("a", 1), Tutorial("b", 2)});
    SimulateTutorial tutorial = Make(false);
    simulate = &tutorial;
    finishAtOnce = true;
    tutorial.PlayTutorialId("a");
    EXPECT_EQ(played, (std::vector<std::string>{"a:0", "b:0", "b:1"}));
    EXPECT_EQ(completed, std::vector<std::string>{"b"});
    EXPECT_FALSE(tutorial.Current());
}

// Each step is completed from inside its own announcement, so TutorialComplete has to cope with
// being called again before the outer call returns.
TEST_F(SimulateTutorialTest, StepsThatFinishAtOnceAreWalkedWithinOneCall) {
    SetList({Tutorial("tutorial_mission", 4)});
    SimulateTutorial tutorial = Make(true);
    simulate = &tutorial;
    finishAtOnce = true;
    tutorial.PlayTutorialId("tutorial_mission");
    EXPECT_EQ(played.size(), 4U);
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial_mission"});
}

// There is no step to announce, so the end is reported straight from PlayTutorialId.
TEST_F(SimulateTutorialTest, ATutorialWithoutActionsCompletesAtOnceWithoutPlayingAStep) {
    SetList({Tutorial("empty", 0)});
    SimulateTutorial tutorial = Make(true);
    tutorial.PlayTutorialId("empty");
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(completed, std::vector<std::string>{"empty"});
}

TEST_F(SimulateTutorialTest, AnUnknownIdFailsAndStartsNothing) {
    SetList({Tutorial("tutorial_badge", 1)});
    SimulateTutorial tutorial = Make(true);
    try {
        tutorial.PlayTutorialId("tutorial_nowhere");
        // Reached only if nothing was thrown; FAIL then records the failure and leaves the test.
        FAIL() << "an unknown tutorial started";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Not found tutorial tutorial_nowhere detail");
    }
    EXPECT_FALSE(tutorial.Current());
    // With no current tutorial, a completion must neither announce nor report anything.
    tutorial.TutorialComplete();
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(completed.empty());
}

TEST_F(SimulateTutorialTest, TheTablesAreAskedAtEachUseSoTheyMayArriveLater) {
    SimulateTutorial tutorial = Make(true);
    SetList({Tutorial("late", 1)});
    tutorial.PlayTutorialId("late");
    EXPECT_EQ(played, std::vector<std::string>{"late:0"});
    // A tutorial taken out of the game data meanwhile stops where it stands.
    SetList({});
    // The id is no longer in the tables, so the completion has no next step to find and does not
    // count as an end.
    tutorial.TutorialComplete();
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace qf
