/*
 * Tests the parts that show the story, alone and joined: the background layer, the message box,
 * the novel screen, the resource preloader, the controller and the runner. The runner and
 * controller turn script commands into calls on the screen, the screen drives the box and the
 * typing, and taps travel back as requests to go on. Most checks depend on time, so the tests step
 * the stage by fixed spans or until a condition holds. Pictures named in scripts are fetched ahead
 * by the preloader and looked up by kind and name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/services.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "engine/text/rich_text.h"
#include "story/chat_transition.h"
#include "story/novel_controller.h"
#include "story/novel_runner.h"
#include "story/typewriter.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/kit/text/text_helper.h"
#include "ui/kit/transitions/background_manager.h"

namespace qf {
namespace {

// The stage measures 1080 by 720, a shape of 1.5 on which the expected sizes in the first test
// rest.
class StoryPieces : public testing::Test {
protected:
    /// Checks that a picture set on `layer` covers the screen, cropped and never stretched, at 16:9, 21:9
    /// and 4:3 and after resizes between them.
    void ExpectCoveredAtEveryShape(const Handle<Node>& layer, const std::string& prefix);

    GameStage stage{Language::en, {.size = {1080, 720}}};
};

TEST_F(StoryPieces, ACoverPictureFillsTheViewAndIsCroppedOnOneSide) {
    const Handle<Node> layer = stage.Show("Prefabs/Templates/Background");
    const auto manager = layer->GetComponent<BackgroundManager>();
    stage.Step();
    const float height = layer->Size().y;
    ASSERT_NEAR(layer->Size().x / height, 1.5F, 0.01F);
    // Sizes are in units of the view height, so the view is 1.5 by 1. A picture of 1000 by 500
    // fills the height and becomes 2 wide; one of 500 by 1000 fills the width and becomes 3 high.
    for (const auto& [size, expected] :
         {std::pair{Vec2(1000, 500), Vec2(2, 1)}, std::pair{Vec2(500, 1000), Vec2(1.5F, 3)}}) {
        // The picture size is passed apart from the sprite, so one sprite serves for both shapes.
        manager->SetBG(Assets::Get<Sprite>("bg/clubhouse"), size, BackgroundManager::Mode::CG);
        const Vec2 shown = manager->Background()->GetNode().Size() / height;
        EXPECT_NEAR(shown.x, expected.x, 0.01F);
        EXPECT_NEAR(shown.y, expected.y, 0.01F);
    }
    manager->SetBG(nullptr, Vec2(0), BackgroundManager::Mode::NONE);
    // Long enough for the old picture to fade out; only then are the sprite and its size cleared.
    stage.StepSeconds(0.6F);
    EXPECT_FALSE(manager->Background()->sprite);
    EXPECT_EQ(manager->Background()->GetNode().Size(), Vec2(0));
    // A single child is left, so changes of picture do not pile up nodes on the layer.
    EXPECT_EQ(layer->ChildCount(), 1);
}

TEST_F(StoryPieces, BackgroundsCoverTheScreenAtEveryShapeAndAfterAResize) {
    // Inside another canvas, and as a canvas of its own at the top of the scene.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "its own canvas" : "inside a canvas");
        const Handle<Node> layer =
            own ? Instantiate("Prefabs/Novel/NovelScreenBack") : stage.Show("Prefabs/Novel/NovelScreenBack");
        // The prefix keeps the recorded pictures of the two rounds apart.
        ExpectCoveredAtEveryShape(layer, own ? "own-" : "");
        // Removed at once, so that the second round does not run with the first layer still on the
        // stage.
        layer->DestroyNow();
    }
}

void StoryPieces::ExpectCoveredAtEveryShape(const Handle<Node>& layer, const std::string& prefix) {
    const Handle<UINovelBG> back = layer->GetComponent<UINovelBG>();
    // Fetched once and used to the end, so the checks count on the manager keeping the same Image
    // through SetBackground and SetCG.
    const Handle<Image> picture = layer->GetComponent<BackgroundManager>()->Background();
    const Ref<Sprite> sprite = Assets::Get<Sprite>("bg/clubhouse");
    const auto expectCovered = [&](const std::string& what) {
        const Rect view = layer->WorldRect();
        const Rect shown = picture->GetNode().WorldRect();
        // Allows a thousandth of the view height for rounding, in every comparison of edges.
        const float slack = view.size.y * 0.001F;
        EXPECT_LE(shown.min.x, view.min.x + slack) << what;
        EXPECT_LE(shown.min.y, view.min.y + slack) << what;
        EXPECT_GE(shown.Max().x, view.Max().x - slack) << what;
        EXPECT_GE(shown.Max().y, view.Max().y - slack) << what;
        // Cropped, never stretched; and only as large as it must be to cover.
        EXPECT_NEAR(shown.size.x / shown.size.y, sprite->Size().x / sprite->Size().y, 0.01F) << what;
        // One side has to match the view. Without this a picture far too large would also pass as
        // covering it.
        EXPECT_TRUE(std::abs(shown.size.x - view.size.x) < slack ||
                    std::abs(shown.size.y - view.size.y) < slack)
            << what;
    };
    stage.Resize({1280, 720});
    back->SetBackground(sprite);
    stage.StepSeconds(0.6F);
    // The background is not set again in this loop, so the layer has to refit the picture by
    // itself on each resize. Returning to 16:9 at the end catches a picture that can only grow.
    for (const auto& [name, size] :
         {std::pair{"16x9", Vec2i(1280, 720)}, std::pair{"21x9", Vec2i(1680, 720)},
          std::pair{"4x3", Vec2i(1024, 768)}, std::pair{"16x9-again", Vec2i(1280, 720)}}) {
        stage.Resize(size);
        expectCovered(std::string("after a resize to ") + name);
        stage.Picture(prefix + name);
    }
    stage.Resize({1680, 720});
    back->SetCG(sprite);
    // A single step and no wait for a fade: the size must be right from the first frame.
    stage.Step();
    expectCovered("a picture set at 21:9");
    stage.Resize({1024, 768});
    expectCovered("that picture at 4:3");
}

TEST_F(StoryPieces, TheBoxCallsBackAtOnceWhenItNeedNotMove) {
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    const Handle<ChatTransition> box = stage.Find("NovelScreen/Box")->GetComponent<ChatTransition>();
    int calls = 0;
    box->Close([&calls] { ++calls; });
    // The box starts closed, so Close has nothing to move and calls back before it returns.
    EXPECT_EQ(calls, 1);
    box->OpenChoice([&calls] { ++calls; });
    stage.StepSeconds(0.6F);
    EXPECT_EQ(calls, 2);
    // Opening for a choice does not count as open, which is why the Close that follows again calls
    // back at once.
    EXPECT_FALSE(box->IsOpen());
    box->Close([&calls] { ++calls; });
    EXPECT_EQ(calls, 3);
    box->Open([&calls] { ++calls; });
    stage.StepSeconds(0.5F);
    box->Open([&calls] { ++calls; });
    // The first Open called back after its movement and the second immediately, as the box was
    // already open: 3 + 2 = 5.
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(novel);
}

TEST_F(StoryPieces, ATapWhileTypingShowsTheWholeMessageAndTheNextTapGoesOn) {
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    int nexts = 0;
    int choice = -1;
    novel->Setup(
        {.OnNext = [&nexts] { ++nexts; }, .OnSelectChoice = [&choice](int index) { choice = index; }});
    novel->ShowMessage(Vusk::Localization::NonLocalizedString("Eve"), Color::WHITE, "Hello there, coach",
                       false);
    // Half a second is not enough to type the line, so the first tap lands in the middle of it.
    stage.StepSeconds(0.5F);
    ASSERT_TRUE(novel->IsTyping());
    stage.Click("NextNovel");
    EXPECT_EQ(stage.TextOf("Box/Message"), "Hello there, coach");
    EXPECT_TRUE(stage.Find("Box/NextMarker"));
    // The first tap only completed the message; going on takes another.
    EXPECT_EQ(nexts, 0);
    stage.Click("NextNovel");
    EXPECT_EQ(nexts, 1);

    novel->ShowChoice({"Ready", "Nervous"});
    stage.StepSeconds(0.6F);
    stage.Click("Choices/Choice#1");
    stage.Click("Send");
    // Sending does not report the choice at once. The -1 would already be replaced if it did.
    EXPECT_EQ(choice, -1);
    stage.StepSeconds(0.5F);
    EXPECT_EQ(choice, 1);
    // The buttons are gone once the choice is reported, so it cannot be made twice.
    EXPECT_FALSE(stage.Find("Choices/Choice"));
}

TEST_F(StoryPieces, ALineIsWrappedAgainWhenItsBoxNarrowsWhileItIsTypedAndAfter) {
    const std::string line =
        "Here you play against other coaches' defence teams. Pick an opponent when you're ready, and the "
        "match begins at once.";
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    novel->Setup({});
    const Handle<Node> box = stage.Find("NovelScreen/Box");
    const Handle<Text> message = stage.Find("Box/Message")->GetComponent<Text>();
    const Vec2 home = box->Size();
    // Works out the expected wrap from the label's present width and style, apart from what the
    // screen did. It must be called again after each change of size.
    const auto wrappedForItsBox = [&] {
        return TextHelper::GetArrangeText(
            line, message->GetNode().Size().x,
            {.bold = message->bold, .italic = message->italic, .size = message->size}, message->bestFit);
    };
    // Spaces and line breaks are left out, since wrapping again moves them. This makes the
    // progress of typing comparable between two wraps.
    const auto inked = [](const std::string& text) {
        return std::ranges::count_if(text, [](char c) { return c != ' ' && c != '\n'; });
    };
    for (const bool typing : {true, false}) {
        SCOPED_TRACE(typing ? "while it is typed" : "once it is shown whole");
        // The round before left the box narrowed, so its first size is restored and given a frame
        // to take effect.
        box->SetSize(home);
        stage.Step();
        novel->ShowMessage(Vusk::Localization::NonLocalizedString("Eve"), Color::WHITE, line, true);
        if (typing) {
            // Sixty characters put the typing well into the line, so text already shown has to be
            // wrapped again.
            stage.StepUntil([&] { return inked(message->GetText()) >= 60; });
            ASSERT_TRUE(novel->IsTyping());
        } else {
            stage.StepUntil([&] { return !novel->IsTyping() && stage.Find("Box/NextMarker"); });
        }
        // The old wrap and the typing progress have to be taken before the resize, which changes
        // both.
        const std::string wide = wrappedForItsBox();
        const auto typed = inked(message->GetText());
        box->SetSize({home.x * 0.45F, home.y * 1.6F});
        stage.Step();
        const std::string narrow = wrappedForItsBox();
        // Guards the test itself: unless the narrow box needs at least two more breaks, the checks
        // below would prove little.
        ASSERT_GT(std::ranges::count(narrow, '\n'), std::ranges::count(wide, '\n') + 1);
        if (!typing) {
            // A message already complete takes the new wrap straight away, without being typed
            // again.
            EXPECT_EQ(message->GetText(), narrow);
            continue;
        }
        // What is shown is a step of typing the new wrap, one character on at most.
        const std::vector<std::string> steps = Typewriter::DisplaySteps(narrow);
        EXPECT_NE(std::ranges::find(steps, message->GetText()), steps.end()) << message->GetText();
        // The new wrap may neither take back characters that were shown nor jump ahead by more
        // than the one typed in that frame.
        EXPECT_GE(inked(message->GetText()), typed);
        EXPECT_LE(inked(message->GetText()), typed + 1);
        EXPECT_TRUE(novel->IsTyping());
        stage.StepUntil([&] { return !novel->IsTyping(); });
        // Typing that goes on after the change must end with the full text in the new wrap.
        EXPECT_EQ(message->GetText(), narrow);
        stage.Picture("wrapped again in the narrowed box");
    }
}

TEST_F(StoryPieces, ThePreloaderFetchesBackgroundsAndSpeakersAndNothingElse) {
    RoomResourcePreloader preloader(stage.game.resourceLoader, stage.game.database);
    int loaded = 0;
    preloader.OnLoaded.Add(Owner::Forever(), [&loaded] { ++loaded; });
    bool done = false;
    preloader.Preload(RoomCommand::Decoder::NovelDecode("- {type: background, background: empty}\n"
                                                        "- {type: cg, cg: clubhouse}"),
                      [&done] { done = true; });
    // The name "empty" and the cg command give nothing to fetch, so both the callback and OnLoaded
    // come before Preload returns.
    EXPECT_TRUE(done);
    EXPECT_EQ(loaded, 1);

    done = false;
    preloader.Preload(RoomCommand::Decoder::NovelDecode("- {type: background, background: clubhouse}\n"
                                                        "- {type: character, character: eve}"),
                      [&done] { done = true; });
    // This time there is something to fetch, so completion has to wait for later frames.
    EXPECT_FALSE(done);
    stage.StepUntil([&done] { return done; });
    EXPECT_TRUE(preloader.Get<Sprite>("BG", "clubhouse"));
    EXPECT_TRUE(preloader.Get<Sprite>("Character", "eve"));

    // Expected messages are announced before the calls that log them. The first belongs to the CG
    // lookup, the other two to the lookup with the wrong type.
    stage.log.Expect("CG clubhouse not found");
    stage.log.Expect("BG clubhouse not invid type");
    stage.log.Expect("BG clubhouse not found");
    // The clubhouse was loaded as a background only. Kind and name together form the key, so the
    // same name under CG finds nothing.
    EXPECT_FALSE(preloader.Get<Sprite>("CG", "clubhouse"));
    // The entry exists but holds a sprite, and asking for a sound gives an empty result instead of
    // a wrong cast.
    EXPECT_FALSE(preloader.Get<AudioClip>("BG", "clubhouse"));
}

TEST_F(StoryPieces, InSkipModeMessagesShowWholeAndGoOnByThemselves) {
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    const Handle<UINovelCharacter> speaker =
        stage.Show("Prefabs/Novel/Character")->GetComponent<UINovelCharacter>();
    NovelController controller;
    controller.SetupCore(stage.game.database, stage.game.resourceLoader, "Mia", {.EnableSkip = true});
    // The pieces this test does not need are passed as null, which the controller has to accept.
    controller.SetupComponent(novel, nullptr, nullptr, speaker, novel);
    int pauses = 0;
    controller.OnPause.Add(Owner::Forever(), [&pauses] { ++pauses; });
    controller.Start();
    controller.AddDialogCommand(
        {"- {type: novel_msg, msg: Good evening everyone, character: me}\n"
         "- {type: novel_msg, msg: Hello coach, character: eve}\n- {type: pause}"});
    // Skip is pressed in the middle of a message, so the mode must also finish the one being
    // typed.
    stage.StepUntil([&] { return novel->IsTyping(); });
    EXPECT_TRUE(stage.Shows("Mia"));
    stage.Click("Skip");
    EXPECT_TRUE(NovelController::NovelSkip::isSkip());
    // The pause stands behind both messages and nobody taps, so reaching it shows that each went
    // on by itself.
    stage.StepUntil([&pauses] { return pauses == 1; });
    EXPECT_FALSE(novel->IsTyping());

    // A tap ends the skip mode instead of going on.
    stage.Click("NextNovel");
    // The mode is read without a controller object, so it is shared state. Ending with it off also
    // keeps it from leaking into the next test.
    EXPECT_FALSE(NovelController::NovelSkip::isSkip());
}

TEST_F(StoryPieces, ThePlayersNameIsShownAsTypedEvenWhereItLooksLikeMarkup) {
    const std::string name = "<i>Mia</i>";
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    NovelController controller;
    controller.SetupCore(stage.game.database, stage.game.resourceLoader, name, {.EnableLog = true});
    controller.SetupComponent(novel, nullptr, nullptr, nullptr, novel);
    std::vector<std::string> logged;
    controller.OnOpenLog.Add(Owner::Forever(),
                             [&logged](const std::vector<std::string>& log, const Action&) { logged = log; });
    controller.Start();
    controller.AddDialogCommand({"- {type: novel_msg, msg: Good evening everyone, character: me}"});
    stage.StepUntil([&] { return novel->IsTyping(); });
    // All ten characters of the name count. Had the tags been taken as markup, only the three of
    // Mia would be left.
    EXPECT_EQ(stage.Find("=" + name)->GetComponent<Text>()->CharacterCount(), name.size());

    // The log is markup: the line's own tags count, the name's do not.
    controller.AddLogMessage("me", "<b>Hello</b>");
    stage.Click("UILog");
    // Stops here if the log never arrived, because back() on an empty vector is undefined.
    ASSERT_FALSE(logged.empty());
    const StyledText line = ParseRichText(logged.back(), {});
    // The invisible word joiner U+2060 is left out, so the log may use it to keep the name from
    // being read as tags. What remains is 10 for the name and 7 for ": Hello", with the bold tags
    // gone.
    EXPECT_EQ(
        line.characters.size() - static_cast<std::size_t>(std::ranges::count(line.characters, U'\u2060')),
        name.size() + std::string_view(": Hello").size());
}

TEST_F(StoryPieces, APictureCrossFadesAndReportsOnceWhenTheChangeIsDone) {
    const Handle<UINovel> novel = stage.Show("Prefabs/Novel/NovelScreen")->GetComponent<UINovel>();
    novel->Setup({});
    int done = 0;
    novel->ShowImage(Assets::Get<Sprite>("bg/clubhouse"), [&done] { ++done; });
    stage.StepSeconds(0.6F);
    EXPECT_EQ(done, 1);
    novel->ShowImage(Assets::Get<Sprite>("model/eve"), [&done] { ++done; });
    stage.StepSeconds(0.25F);
    // During the change the old and the new picture both exist, which is what makes it a
    // cross-fade.
    EXPECT_EQ(stage.FindAll("Images/image").size(), 2U);
    stage.StepSeconds(0.35F);
    // The two waits add up to 0.6 seconds, and the second picture has reported exactly once.
    EXPECT_EQ(done, 2);
    novel->ShowImage(nullptr, [&done] { ++done; });
    stage.StepSeconds(0.3F);
    // Removing a picture takes time as well; halfway through nothing may be reported yet.
    EXPECT_EQ(done, 2);
    stage.StepSeconds(0.3F);
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(stage.FindAll("Images/image").empty());

    stage.log.Expect("image alreay empty");
    novel->ShowImage(nullptr, [&done] { ++done; });
    // With no picture left to remove the callback comes at once, so a caller waiting for it is
    // never stuck.
    EXPECT_EQ(done, 4);
}

TEST_F(StoryPieces, TheRunnerPlaysEachMessageAndReportsOnceAtTheClosingPause) {
    const Handle<Node> layer = Instantiate("Prefabs/NovelRunner");
    const Handle<NovelRunner> runner = layer->GetComponent<NovelRunner>();
    int completed = 0;
    runner->Setup({.database = &stage.game.database,
                   .resourceLoader = &stage.game.resourceLoader,
                   .onActionComplete = [&completed] { ++completed; }});
    runner->StartNovel();
    stage.Step(3);
    // Starting with no commands still reports completion, or a caller would wait forever. The tap
    // area must not stay behind either, as it would block the screen below.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));

    runner->AddNovelCommand({.message = "story_start_wake"});
    runner->AddNovelCommand({.message = "story_start_hello", .character = "eve", .bg = "clubhouse"});
    runner->StartNovel();
    for (const char* key : {"story_start_wake", "story_start_hello"}) {
        // Waits for the marker and the text together: the marker shows that typing is over, the
        // text that it is the right message.
        stage.StepUntil([&] {
            return stage.Find("NovelRunner/Box/NextMarker") && stage.Shows(stage.game.database.GetText(key));
        });
        // Completion must not be reported between messages, so the count is still the 1 from the
        // empty start.
        EXPECT_EQ(completed, 1);
        stage.Click("NovelRunner/NextNovel");
    }
    stage.Step(3);
    // The tap on the last message leads to the closing pause, which reports once for the whole
    // run.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));

    // A colon followed by a space is mapping syntax in YAML, so this name breaks the script and
    // StartNovel throws.
    runner->AddNovelCommand({.message = "story_start_wake", .bg = "park: at night"});
    EXPECT_THROW(runner->StartNovel(), std::exception);
    stage.Step(3);
    // The failed start reports no completion and, as checked next, leaves no tap area over the
    // screen.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(stage.CanTouch("NovelRunner/NextNovel"));
    // This layer was made with Instantiate and not shown through the stage, so the test removes it
    // itself.
    layer->Destroy();
}

TEST_F(StoryPieces, ThePlayersOwnLinesCarryTheCoachsNameAndLook) {
    const Handle<Node> layer = Instantiate("Prefabs/NovelRunner");
    const Handle<NovelRunner> runner = layer->GetComponent<NovelRunner>();
    // No completion callback is given; the runner has to work without one.
    runner->Setup({.database = &stage.game.database, .resourceLoader = &stage.game.resourceLoader});
    runner->AddNovelCommand({.message = "story_start_ready", .character = "me"});
    runner->StartNovel();
    const std::string line = stage.game.database.GetText("story_start_ready");
    stage.StepUntil([&] { return stage.Find("NovelRunner/Box/NextMarker") && stage.Shows(line); });
    // The name comes from the database entry, and the check after it makes sure that the word
    // userName is not shown in its place.
    EXPECT_TRUE(stage.Shows(stage.game.database.GetText("speaker_me")));
    EXPECT_FALSE(stage.Shows("userName"));
    EXPECT_EQ(stage.game.database.GetCharacterData("me").Model, "me")
        << "the coach is not the stranger's shadow";
    stage.Picture("the coach speaks");
    layer->Destroy();
}

}  // namespace
}  // namespace qf
