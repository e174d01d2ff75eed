/*
 * Plays the game's story scenes through a Journey, which steps game time, clicks controls by path
 * and takes pictures. One plain test covers the picture over the demo match. Two parameterised
 * fixtures run once per language: OpeningStory hands commands to a NovelRunner, and StoryScene
 * builds on it but feeds YAML to a NovelController instead. In both, a message counts as read once
 * the text on screen equals the database's text for its key, and callbacks count or record what
 * the story reports back.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/state/services.h"
#include "engine/canvas/image.h"
#include "match/scene/scene_simulation.h"
#include "story/novel_log.h"
#include "story/novel_runner.h"
#include "story/room_command.h"
#include "tests/journeys/story_journey.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/transitions/background_manager.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {
namespace {

TEST(StoryJourney, TheDemoMatchOpensOnItsStadiumPictureAndKicksOffBehindIt) {
    Journey journey;
    journey.StartAsNewGuest();

    journey.GetGame().GoToDemoFirstHalf(SimulationMode::Demo, 0, 0, 0, "");
    // The scene is awaited before its backdrop, and the handle is kept because the kick-off below
    // is called on it directly.
    const auto match = journey->WaitFor<SceneSimulation>();
    const Handle<Node> backdrop = journey->WaitFor("Background(Clone)");
    journey->StepSeconds(1);
    const Handle<Image> picture = backdrop->GetComponent<BackgroundManager>()->Background();
    ASSERT_TRUE(picture->sprite);
    EXPECT_FLOAT_EQ(picture->color.a, 1);
    // The picture takes touches while it shows; the same check after Hide and four seconds must
    // come out false.
    EXPECT_TRUE(journey->CanTouch("Background(Clone)/Background"));
    journey->Picture("stadium-picture");

    // What the tutorial does at the kick-off.
    backdrop->GetComponent<ShowHideUI>()->Hide();
    match->Kickoff(0);
    journey->StepSeconds(4);
    EXPECT_FALSE(journey->CanTouch("Background(Clone)/Background"));
    journey->Picture("kick-off");
}

/// The opening story as the tutorial hands it over: each message with its speaker and background.
class OpeningStory : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        journey.StartAsNewGuest(GetParam());
        // The layer is made after the guest has started, since it needs a running game. Its
        // callback writes to this fixture.
        runner = NewStoryLayer([this] { ++completed; });
    }

    // The layer goes while the fixture that its callback captures still exists. `runner` stays
    // null in StoryScene, whose SetUp makes no layer.
    void TearDown() override {
        if (runner) {
            runner->GetNode().Destroy();
        }
    }

    /// Waits until the message of `key` is typed out, and taps on.
    void ReadAndTap(const std::string& key, std::string_view picture = {}) {
        // The text is looked up in the language now in use, so one key serves all three runs.
        const std::string whole = Squeezed(Utility::CurrentDatabase().GetText(key));
        journey->StepUntil([&] {
            // The marker is looked for first, so the message is read only once the marker is
            // there; the full comparison then rules out a half-typed line.
            return journey->Find("NovelRunner(Clone)/Box/NextMarker") &&
                   Squeezed(journey->TextOf("NovelRunner(Clone)/Box/Message")) == whole;
        });
        if (!picture.empty()) {
            journey->Picture(picture);
        }
        journey->Click("NovelRunner(Clone)/NextNovel");
    }

    /// Without the blanks and line breaks that the word-wrap moves.
    static std::string Squeezed(std::string text) {
        // "Good\nday" and "Good day" both become "Goodday", so the place of a line break cannot
        // fail the comparison.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    Journey journey;
    Handle<NovelRunner> runner;
    int completed = 0;
};

TEST_P(OpeningStory, PlaysItsMessagesOverTheirBackgroundsAndReportsOnceAtTheEnd) {
    EXPECT_FALSE(journey->CanTouch("NovelRunner(Clone)/NextNovel"));
    // All messages of a hand-over are queued before StartNovel, and the whole queue is expected to
    // report once, not once per message.
    runner->AddNovelCommand({.message = "story_start_wake", .character = "", .bg = "clubhouse"});
    runner->AddNovelCommand({.message = "story_start_hello", .character = "eve", .bg = ""});
    runner->AddNovelCommand({.message = "story_start_team", .character = "eve", .bg = ""});
    runner->StartNovel();

    journey->StepSeconds(0.6F);
    journey->Picture("typing");
    ReadAndTap("story_start_wake", "voice");
    ReadAndTap("story_start_hello", "eve");
    ReadAndTap("story_start_team");
    // The count is compared for equality: two reports between two looks would jump from 0 to 2 and
    // this wait would not be met.
    journey->StepUntil([this] { return completed == 1; });
    EXPECT_FALSE(journey->CanTouch("NovelRunner(Clone)/NextNovel"));

    // The next hand-over cross-fades to the stadium.
    runner->AddNovelCommand({.message = "story_start_match", .character = "eve", .bg = "match_demo"});
    runner->StartNovel();
    journey->StepSeconds(0.25F);
    journey->Picture("cross-fade");
    ReadAndTap("story_start_match", "stadium");
    journey->StepUntil([this] { return completed == 2; });

    runner->AddNovelCommand({.message = "story_start_halftime", .character = "eve", .bg = "locker_room"});
    runner->AddNovelCommand({.message = "story_start_manage", .character = "eve", .bg = ""});
    runner->StartNovel();
    ReadAndTap("story_start_halftime", "half-time");
    ReadAndTap("story_start_manage");
    // Six messages in three hand-overs of 3, 1 and 2 make three reports.
    journey->StepUntil([this] { return completed == 3; });
}

/// A scene with a question: the reader answers, the story goes on where the answer leads, and the log keeps
/// it.
class StoryScene : public OpeningStory {
protected:
    // Replaces the base SetUp without calling it, so the guest is started here and no NovelRunner
    // layer exists beside this screen.
    void SetUp() override {
        journey.StartAsNewGuest(GetParam());
        const Handle<UINovelBG> back =
            Instantiate("Prefabs/Novel/NovelScreenBack")->GetComponent<UINovelBG>();
        const Handle<UINovelCharacter> speaker =
            Instantiate("Prefabs/Novel/Character")->GetComponent<UINovelCharacter>();
        novel = Instantiate("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
        // The screen takes its buttons from the configuration that the controller holds already.
        controller.SetupCore(Utility::CurrentDatabase(), Utility::CurrentResourceLoader(), Text("speaker_me"),
                             {.EnableLog = true, .EnableSkip = true, .AutoExit = true});
        controller.SetupComponent(novel, back, nullptr, speaker, novel);
        // The handlers are added before Start, so nothing that starting sets off can go unheard.
        controller.OnSelectChoice.Add(&controller, [this](int choice) { answers.push_back(choice); });
        controller.OnOpenLog.Add(&controller, &UINovelLog::Open);
        controller.OnExit.Add(&controller, [this] { ++exits; });
        controller.Start();
    }

    static std::string Text(const std::string& key) { return Utility::CurrentDatabase().GetText(key); }

    // One message as a YAML list item. The text is quoted because a colon or a quote mark in it
    // could be read as syntax; the speaker is not, so it must be a plain word. The closing line
    // break lets items be joined end to end.
    static std::string Line(const std::string& key, const std::string& speaker) {
        return "- type: novel_msg\n  msg: " + RoomCommand::QuoteYaml(Text(key)) +
               "\n  character: " + speaker + "\n";
    }

    // Hides the base version: the same wait and tap, on this screen's own paths.
    void ReadAndTap(const std::string& key, std::string_view picture = {}) {
        const std::string whole = Squeezed(Text(key));
        journey->StepUntil([&] {
            return journey->Find("NovelScreen(Clone)/Box/NextMarker") &&
                   Squeezed(journey->TextOf("NovelScreen(Clone)/Box/Message")) == whole;
        });
        if (!picture.empty()) {
            journey->Picture(picture);
        }
        journey->Click("NovelScreen(Clone)/NextNovel");
    }

    // Being a member of the derived fixture, it is destroyed before the base's journey.
    NovelController controller;
    Handle<UINovel> novel;
    std::vector<int> answers;
    int exits = 0;
};

TEST_P(StoryScene, TheReadersAnswerLeadsOnAndTheLogKeepsWhatWasSaid) {
    controller.AddDialogCommand(
        {"- {type: background, background: clubhouse}\n"
         "- {type: character, character: eve, position: center}\n" +
         Line("story_start_feeling", "eve") +
         "- type: novel_choice\n  character: eve\n  state:\n  choice: [" +
         RoomCommand::QuoteYaml(Text("story_start_feeling_ready")) + ", " +
         RoomCommand::QuoteYaml(Text("story_start_feeling_nervous")) + "]\n"});
    ReadAndTap("story_start_feeling");

    // The choice named #1 is expected to report answer 2: the two numberings differ by one.
    journey->Click("NovelScreen(Clone)/Choices/Choice#1");
    journey->StepSeconds(0.6F);
    journey->Picture("choice");
    journey->Click("NovelScreen(Clone)/Send");
    journey->StepUntil([this] { return !answers.empty(); });
    // Comparing the whole list also catches an answer reported twice, which would give {2, 2}.
    EXPECT_EQ(answers, std::vector{2});

    // Handed over only after the answer has arrived. The background change stands between the two
    // messages, so tapping the first one away leads into the cross-fade pictured below.
    controller.AddDialogCommand({Line("story_start_feeling_reply", "eve") +
                                 "- {type: background, background: match_demo}\n"
                                 "- {type: character, character: empty}\n" +
                                 Line("story_start_ready", "me") + "- type: end_room\n"});
    ReadAndTap("story_start_feeling_reply", "answered");
    journey->StepSeconds(0.25F);
    journey->Picture("cross-fade");
    ReadAndTap("story_start_ready", "coach");
    journey->StepUntil([this] { return exits == 1; });

    journey->Click("NovelScreen(Clone)/UILog");
    journey->WaitFor("NovelLog(Clone)/Line(Clone)#2");
    journey->StepSeconds(0.5F);
    journey->Picture("log");
    ExpectListFitsItsRows(*journey->Find("NovelLog(Clone)/Lines"),
                          journey->FindAll("NovelLog(Clone)/Line(Clone)"));
    // The screen has moved on to a later message by now, so the reply has to come from the log.
    EXPECT_TRUE(journey->Shows(Text("story_start_feeling_reply")));
    journey->Click("NovelLog(Clone)/CloseButton");
    // The log must be gone before the next tap, which is meant for the screen beneath it.
    journey->WaitUntilGone("NovelLog(Clone)");
    journey->Click("NovelScreen(Clone)/NextNovel");
    // The first exit came from the story's end, the second from this tap.
    EXPECT_EQ(exits, 2);
}

// GoogleTest instantiates each suite by name, so the derived fixture needs its own line beside the
// base's.
INSTANTIATE_TEST_SUITE_P(Languages, StoryScene, testing::Values("English", "Thai", "Japanese"));

INSTANTIATE_TEST_SUITE_P(Languages, OpeningStory, testing::Values("English", "Thai", "Japanese"));

}  // namespace
}  // namespace qf
