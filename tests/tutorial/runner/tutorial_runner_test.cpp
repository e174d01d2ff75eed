/*
 * Checks how tutorial steps are run, told as a story and reported as finished. The fixture fills
 * the stage's game database with small tutorials; tests then ask a runner for a step by tutorial
 * id and position, drive frames and taps through the stage, and count calls of the completion
 * callback. Story lines go through one novel runner reached by a static accessor, so several
 * runners can share it, while step messages appear on a screen of their own. A runner has to be
 * set up before it is asked for a step, and runners and shared story are destroyed after every
 * test.
 */
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "engine/canvas/canvas.h"
#include "engine/io/prefs.h"
#include "story/novel_runner.h"
#include "tests/support/game_stage/game_stage.h"
#include "tutorial/runner/simulate_tutorial.h"
#include "tutorial/runner/tutorial_runner.h"

namespace qf {
namespace {

Database::TutorialAction Message(const std::string& key, const std::string& speaker = "eve") {
    return {.Type = "message", .Message = key, .Character = speaker};
}

/// An action whose list has no steps, so it completes at once.
Database::TutorialAction Other() {
    return {.Type = "empty"};
}

/// Runners on a stage whose game data holds the tutorials below.
class TutorialRunnerTest : public testing::Test {
protected:
    // Swaps the tutorials and keeps the other game data: the tables are taken into a local copy,
    // changed there and handed back in one piece.
    void SetUp() override {
        table::Tables tables = stage.game.database.GetTables();
        // Step numbers in the tests are positions in these lists, counted from 0. In "start" the
        // positions 3, 4 and 5 are messages in a row and 6 is not, so the run of messages ends at
        // 5; in "tutorial_badge" the message at 1 is also the last action. Inserting or moving an
        // action changes what the tests ask for.
        const std::vector<Database::Tutorial> list{
            {.Id = "start",
             .Action = {Other(), Other(), Other(), Message("story_start_wake", ""),
                        Message("story_start_hello"), Message("story_start_team"), Other()}},
            {.Id = "tutorial_badge",
             .Condition = "client_tutorial",
             .Action = {Other(), Message("story_start_match")}},
            {.Id = "tutorial_unknown_action", .Action = {{.Type = "nothing_like_it"}}},
            {.Id = "beginning",
             .Action = {{.Type = "tutorial_stage_condition_2"},
                        Message("story_start_hello"),
                        {.Type = "mainmenu"}}},
            {.Id = "tutorial_mission",
             .Condition = "client_tutorial",
             .Action = {Message("story_start_hello"), Message("story_start_team")}},
        };
        tables.tutorialList = list;
        // The tutorials are kept twice, as a list and by id, so the entries are emptied and
        // refilled from the same list; otherwise the two would disagree about which tutorials
        // exist.
        tables.tutorialEntry = {};
        for (const Database::Tutorial& tutorial : list) {
            tables.tutorialEntry.TryAdd(tutorial.Id, tutorial);
        }
        stage.game.database.SetTables(std::move(tables));
    }

    // Runs while the stage still exists, because a fixture's members are destroyed only after
    // `TearDown`.
    void TearDown() override {
        for (const Handle<TutorialRunner>& runner : World::Current().FindComponents<TutorialRunner>()) {
            runner->GetNode().Destroy();
        }
        // The story layer is shared between runners and so is destroyed apart from them, which
        // keeps a line told in one test out of the next. The handle is checked because a test may
        // have made no runner at all.
        if (const Handle<NovelRunner> story = TutorialRunner::SharedNovelRunner()) {
            story->GetNode().Destroy();
        }
    }

    // Makes a runner that counts its finished steps in `completions`. The callback holds a
    // reference, so the counter must still exist whenever a step completes. With `dontCreateNovel`
    // the runner relies on the story layer of another one, so a runner without the flag has to be
    // made first.
    Handle<TutorialRunner> NewRunner(int& completions, bool dontCreateNovel = false) {
        const Handle<TutorialRunner> runner =
            Instantiate(TutorialRunner::TemplateKey)->GetComponent<TutorialRunner>();
        runner->SetupTutorialRunner({.database = &stage.game.database,
                                     .resourceLoader = &stage.game.resourceLoader,
                                     .onActionComplete = [&completions] { ++completions; },
                                     .dontCreateNovel = dontCreateNovel});
        return runner;
    }

    /// Waits until the story shows the whole message of `key`, and taps on.
    void ReadAndTap(const std::string& key) {
        // Spaces and line breaks are taken out of both texts before they are compared, so the way
        // the line is wrapped on screen does not matter.
        const std::string whole = Squeezed(stage.game.database.GetText(key));
        // Waits for both conditions, since the marker alone would not tell which line it belongs
        // to.
        stage.StepUntil([&] {
            return stage.Find("NovelRunner/Box/NextMarker") &&
                   Squeezed(stage.TextOf("NovelRunner/Box/Message")) == whole;
        });
        stage.Click("NovelRunner/NextNovel");
    }

    static std::string Squeezed(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    GameStage stage;
};

// Steps 3 and 4 are each followed by another message, so they complete at once and give the counts
// 1 and 2. Step 5 is followed by an action of another type: it opens the story with all three
// lines, and the count becomes 3 only after the last line has been read.
TEST_F(TutorialRunnerTest, ARunOfMessagesIsShownInOneGoAndOnlyItsLastStepWaitsForThePlayer) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    runner->RunTutorial("start", 3);
    EXPECT_EQ(completions, 1);
    runner->RunTutorial("start", 4);
    EXPECT_EQ(completions, 2);
    // Two lines have been asked for by now, yet there is still nothing to tap.
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));
    runner->RunTutorial("start", 5);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(runner->GetCurrentStep().Id, "start");
    EXPECT_EQ(runner->GetCurrentStep().CurrentStep, 5U);

    // The story layer knows which line it is telling, so that what the line speaks of stays in view.
    const Handle<NovelRunner> story = TutorialRunner::SharedNovelRunner();
    EXPECT_EQ(story->ShownMessage(), "story_start_wake");
    ReadAndTap("story_start_wake");
    stage.Picture("story");
    EXPECT_EQ(story->ShownMessage(), "story_start_hello");
    ReadAndTap("story_start_hello");
    // Reading the first two lines reports nothing, because their steps were already counted when
    // they were asked for.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(story->ShownMessage(), "story_start_team");
    ReadAndTap("story_start_team");
    stage.StepUntil([&completions] { return completions == 3; });
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));
    EXPECT_EQ(story->ShownMessage(), "");

    // The next story goes on from its own first line.
    runner->RunTutorial("tutorial_badge", 1);
    // If lines of "start" were still queued, one of them would be shown here instead.
    EXPECT_EQ(story->ShownMessage(), "story_start_match");
}

// The run is one message long, so the same call that asks for it opens the story, and the count
// stays 0 until the line is read.
TEST_F(TutorialRunnerTest, AMessageAtTheLastStepStartsItsStoryAtOnce) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    runner->RunTutorial("tutorial_badge", 1);
    EXPECT_EQ(completions, 0);
    ReadAndTap("story_start_match");
    stage.StepUntil([&completions] { return completions == 1; });
}

// Both runners use one story layer, so the end of a story has to find its way back to the runner
// that asked for it: the second count becomes 1 and the first stays 0.
TEST_F(TutorialRunnerTest, TheStoryTellsTheRunnerThatStartedItAlthoughAnotherMadeIt) {
    int mainCompletions = 0;
    int eventCompletions = 0;
    // The handle is not kept; the runner lives on in the world, where `TearDown` finds it.
    NewRunner(mainCompletions);
    const Handle<TutorialRunner> event = NewRunner(eventCompletions, /*dontCreateNovel=*/true);
    event->RunTutorial("tutorial_badge", 1);
    ReadAndTap("story_start_match");
    stage.StepUntil([&eventCompletions] { return eventCompletions == 1; });
    EXPECT_EQ(mainCompletions, 0);
}

// Simulation and runner call each other: the simulation names a step through `OnUpdateTutorial`,
// the runner plays it, and the runner's completion callback tells the simulation to go on. Step 0
// is a message followed by a message, so it completes inside `PlayTutorialId`, and step 1 is
// already current when that call returns.
TEST_F(TutorialRunnerTest, AClientTutorialWalksItsStepsOnTheRunnerAndEndsOnItsOwn) {
    int mainCompletions = 0;
    NewRunner(mainCompletions);
    const Handle<TutorialRunner> runner =
        Instantiate(TutorialRunner::TemplateKey)->GetComponent<TutorialRunner>();
    std::vector<std::string> ended;
    const Database& database = stage.game.database;
    // Built between making the runner and setting it up, because each side's callback needs the
    // other: this one holds the runner's handle, and the runner's callback refers to `simulate`.
    SimulateTutorial simulate(
        {.IgnoreNextTutorial = true,
         .TutorialEntries = [&database]() -> const SimulateTutorial::Entries& {
             return database.GetTutorialEntries();
         },
         .Tutorials = [&database]() -> const std::vector<Database::Tutorial>& {
             return database.GetTutorials();
         },
         .OnUpdateTutorial = [runner](const std::string& id,
                                      uint32_t step) { runner->RunTutorial(id, step); },
         .OnTutorialComplete = [&ended](const std::string& id) { ended.push_back(id); }});
    runner->SetupTutorialRunner({.database = &database,
                                 .resourceLoader = &stage.game.resourceLoader,
                                 .onActionComplete = [&simulate] { simulate.TutorialComplete(); },
                                 .dontCreateNovel = true});

    simulate.PlayTutorialId("tutorial_mission");
    EXPECT_EQ(runner->GetCurrentStep().CurrentStep, 1U);
    ReadAndTap("story_start_hello");
    ReadAndTap("story_start_team");
    stage.StepUntil([&ended] { return !ended.empty(); });
    // Comparing the whole list also shows that the end was raised once and not twice.
    EXPECT_EQ(ended, std::vector<std::string>{"tutorial_mission"});
    EXPECT_FALSE(simulate.Current());
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));
    EXPECT_EQ(mainCompletions, 0);
}

// The completion callback itself starts the next story, while the runner is still reporting the
// end of the previous one. If closing the old story took the new one away with it,
// "story_start_match" would never come up to be read.
TEST_F(TutorialRunnerTest, AStoryStartedAsThePreviousOneEndsStaysInView) {
    Handle<TutorialRunner> runner;
    int completions = 0;
    runner = Instantiate(TutorialRunner::TemplateKey)->GetComponent<TutorialRunner>();
    runner->SetupTutorialRunner({.database = &stage.game.database,
                                 .resourceLoader = &stage.game.resourceLoader,
                                 .onActionComplete = [&runner, &completions] {
                                     // The count limits the restart to the first completion;
                                     // without it the end of "tutorial_badge" would start the same
                                     // story again.
                                     if (++completions == 1) {
                                         runner->RunTutorial("tutorial_badge", 1);
                                     }
                                 }});
    // Starting at 5 leaves out steps 3 and 4, so "story_start_team" is the first line to read.
    runner->RunTutorial("start", 5);
    ReadAndTap("story_start_team");
    ReadAndTap("story_start_match");
    stage.StepUntil([&completions] { return completions == 2; });
}

TEST_F(TutorialRunnerTest, AnUnknownIdPlaysNothingButStillClearsWhatWasLeftOnScreen) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    // Step 3 completes at once, which accounts for the single completion expected at the end.
    runner->RunTutorial("start", 3);
    // Made by hand under the names that the runner clears away, as if an earlier step had left
    // them.
    const Handle<Node> block = Node::Create("Block(Clone)");
    const Handle<Node> image = Node::Create("Image(Clone)");

    runner->RunTutorial("tutorial_unknown", 0);
    stage.Step();
    EXPECT_FALSE(block);
    EXPECT_FALSE(image);
    // The refused id does not replace the current step, which is still "start" at 3.
    EXPECT_EQ(runner->GetCurrentStep().Id, "start");
    EXPECT_EQ(runner->GetCurrentStep().CurrentStep, 3U);
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialRunnerTest, AnActionTypeThatTheTableLacksIsLoggedAndNeverCompletes) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    // Announced before the run, since the line is logged while the step is being started.
    stage.log.Expect("tutorial action nothing_like_it not found");
    runner->RunTutorial("tutorial_unknown_action", 0);
    // A second of frames gives a late completion the time to show up. The step still becomes the
    // current one, although nothing plays.
    stage.StepSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner->GetCurrentStep().Id, "tutorial_unknown_action");
}

// A match of the story ends on the main menu only for a lesson that waits there.
TEST_F(TutorialRunnerTest, ALessonWaitsUntilItsListEndsButALineOrAStoryStageDoesNot) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    EXPECT_FALSE(runner->LessonWaiting());
    stage.game.gameState.SetSinglePlayerData("map1", 1);
    runner->RunTutorial("beginning", 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(runner->LessonWaiting());
    // The message is followed by an action of another type, so it waits for the player, but that
    // does not count as a lesson.
    runner->RunTutorial("beginning", 1);
    EXPECT_FALSE(runner->LessonWaiting());
    runner->RunTutorial("beginning", 2);
    stage.Step(2);
    EXPECT_EQ(completions, 0);
    // The count is still 0, as it was for the two steps before, so it cannot tell the three waits
    // apart; `LessonWaiting` does.
    EXPECT_TRUE(runner->LessonWaiting());
    runner->Cleanup();
    EXPECT_FALSE(runner->LessonWaiting());
}

TEST_F(TutorialRunnerTest, EachActivityIsSentOncePerPlayerOnADevice) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    // An activity belongs to one step of one tutorial: position 0 of "start" has one and position
    // 1 has none.
    ASSERT_TRUE(TutorialRunner::ActivityOf("start", 0));
    EXPECT_EQ(*TutorialRunner::ActivityOf("start", 0), "tutorial_begin");
    EXPECT_FALSE(TutorialRunner::ActivityOf("start", 1));

    const std::string key = fmt::format("{}_tutorial_begin", Utility::GetUserId());
    // A mark left by an earlier run would keep the activity from being sent.
    Prefs::DeleteKey(key);
    stage.log.Expect("Send Activity: tutorial_begin");
    runner->RunTutorial("start", 0);
    EXPECT_TRUE(Prefs::HasKey(key));
    // The stored value is 0, so the default of -1 tells it from a missing key.
    EXPECT_EQ(Prefs::GetInt(key, -1), 0);

    // A second time for the same player sends nothing; that is seen by a player of its own.
    const int before = stage.log.Count("Send Activity: tutorial_begin");
    runner->RunTutorial("start", 0);
    runner->RunTutorial("start", 1);
    // `before` counted "tutorial_begin" alone and this counts activities by their common
    // beginning, so equal numbers also show that step 1 sent no activity of another name.
    EXPECT_EQ(stage.log.Count("Send Activity: "), before);

    const int userId = stage.game.userData.GetUserId();
    // Another id leads to another key, so the mark of the first player does not hold back the
    // second.
    stage.game.userData.SetUserId(userId + 1);
    runner->RunTutorial("start", 0);
    EXPECT_EQ(stage.log.Count("Send Activity: tutorial_begin"), before + 1);
    EXPECT_TRUE(Prefs::HasKey(fmt::format("{}_tutorial_begin", userId + 1)));
    stage.game.userData.SetUserId(userId);
}

TEST_F(TutorialRunnerTest, AStepMessageShowsOnTheRunnersOwnScreenAndItsSpeakerDefaultsToTheNarrator) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    int read = 0;
    // Speaker and background are both left empty, so neither a character nor a back layer may
    // appear below.
    runner->RunNovel({.message = "story_start_wake", .character = "", .bg = ""}, [&read] { ++read; });
    const std::string whole = Squeezed(stage.game.database.GetText("story_start_wake"));
    stage.StepUntil([&] {
        return stage.Find("NovelScreen(Clone)/Box/NextMarker") &&
               Squeezed(stage.TextOf("NovelScreen(Clone)/Box/Message")) == whole;
    });
    EXPECT_FALSE(stage.Find("Character(Clone)"));
    EXPECT_FALSE(stage.Find("NovelScreenBack(Clone)"));
    stage.Picture("step-message");
    stage.Click("NovelScreen(Clone)/NextNovel");
    stage.StepUntil([&read] { return read == 1; });
    stage.Step();
    EXPECT_FALSE(stage.Find("NovelScreen(Clone)"));
    // A step message reports to the callback passed along with it and not through the runner's
    // completion callback.
    EXPECT_EQ(completions, 0);
}

/// A window with a row of tabs, a badge without parts of its own, and a list whose view shows only its first
/// rows; one pixel to the unit.
constexpr auto SUBJECTS = R"(
anchor: stretch
children:
  - name: Tabs
    anchor: top-left
    at: [100, -100]
    size: [600, 100]
    children:
      - {name: One, anchor: left, size: [200, 80]}
      - {name: Two, anchor: left, at: [300, 0], size: [200, 80]}
      - {name: Hidden, active: false, anchor: left, at: [500, 0], size: [400, 80]}
  - {name: Badge, anchor: bottom-left, at: [200, 200], size: [300, 300]}
  - name: View
    anchor: bottom-right
    at: [-100, 100]
    size: [400, 300]
    children:
      - name: Rows
        anchor: stretch
        children:
          - {name: Row, anchor: top, size: [400, 200]}
          - {name: Row, anchor: top, at: [0, -200], size: [400, 200]}
          - {name: Row, anchor: top, at: [0, -400], size: [400, 200]}
)";

TEST_F(TutorialRunnerTest, ASubjectIsMadeOfItsShownPartsOrIsItsOwnPartAndRowsCountAsFarAsTheyShow) {
    stage.Resize({1920, 1080});
    const Handle<Node> window = stage.Build(SUBJECTS, stage.CanvasNode());
    stage.Step();
    // The result of `Find` is dereferenced, so the path must exist in the window.
    const auto bounds = [&window](std::string_view path) { return ScreenBounds(*window->Find(path)); };
    const auto shown = [&window](std::vector<std::string> targets, bool inView) {
        return TutorialRunner::SubjectOnScreen(
            {.targets = std::move(targets), .parent = {window->name}, .byParts = true, .inView = inView},
            nullptr);
    };
    // The tabs as far as their shown children reach, not their hidden one; the badge, which has no parts,
    // as it stands.
    const std::vector<Rect> parts = shown({"Tabs", "Badge"}, false);
    // Asserted and not just expected, because the next lines index into the list.
    ASSERT_EQ(parts.size(), 2U);
    const Rect one = bounds("Tabs/One");
    const Rect two = bounds("Tabs/Two");
    // From the left edge of One to the right edge of Two is 300 + 200 = 500 wide, the gap between
    // them included. Counting Hidden would push the right edge farther out.
    EXPECT_EQ(parts[0], (Rect{one.min, two.Max() - one.min}));
    EXPECT_EQ(parts[1], bounds("Badge"));
    // Of the list's rows only what its view shows: the first two fill it, the third lies below it.
    const std::vector<Rect> rows = shown({"View/Rows"}, true);
    ASSERT_EQ(rows.size(), 1U);
    // The first two rows are 400 high together and the view is 300, so what is left after cutting
    // is exactly the view. Without `inView` the three rows would measure 600.
    EXPECT_EQ(rows[0], bounds("View"));
    // A target that is not there is left out.
    EXPECT_EQ(shown({"Tabs", "Nothing"}, false).size(), 1U);
}

// The two callbacks add 1 and 10, so a total of 10 shows that only the new message reported; 11
// would mean both did.
TEST_F(TutorialRunnerTest, ANewStepMessageReplacesTheOneStillShowing) {
    int completions = 0;
    const Handle<TutorialRunner> runner = NewRunner(completions);
    int read = 0;
    runner->RunNovel({.message = "story_start_wake", .character = "eve", .bg = "clubhouse"},
                     [&read] { ++read; });
    runner->RunNovel({.message = "story_start_hello", .character = "eve", .bg = "clubhouse"},
                     [&read] { read += 10; });
    const std::string whole = Squeezed(stage.game.database.GetText("story_start_hello"));
    stage.StepUntil([&] {
        return stage.Find("NovelScreen(Clone)/Box/NextMarker") &&
               Squeezed(stage.TextOf("NovelScreen(Clone)/Box/Message")) == whole;
    });
    // One node of each kind means that the first message's nodes were removed and not merely
    // covered.
    EXPECT_EQ(stage.FindAll("NovelScreen(Clone)").size(), 1U);
    EXPECT_EQ(stage.FindAll("NovelScreenBack(Clone)").size(), 1U);
    EXPECT_EQ(stage.FindAll("Character(Clone)").size(), 1U);
    stage.Picture("speaker");
    stage.Click("NovelScreen(Clone)/NextNovel");
    stage.StepUntil([&read] { return read == 10; });
}

}  // namespace
}  // namespace qf
