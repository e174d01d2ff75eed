/*
 * Plays message, picture, background and highlight steps through a real `Controller` and overlay,
 * and checks what the player sees and when the step index moves. `RunStep` starts a list, the
 * controller's events reach the overlay through the fixture, and story lines are held in `dismiss`
 * until a test calls it. `calls` keeps highlights and lines in the order they came, so a single
 * string comparison covers both content and sequence.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "tests/tutorial/overlay/overlay_stage.h"
#include "tutorial/steps/controller.h"
#include "tutorial/steps/message_steps.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf::TutorialStep {
namespace {

/// The sequencer wired to the overlay over the main menu, as the tutorial's controller wires them, with a
/// story player that only notes the lines it is given.
class MessageStepsTest : public testing::Test {
protected:
    // The main menu is opened first because the tests highlight its controls.
    void SetUp() override {
        stage.OpenMainMenu();
        const Owner forever = Owner::Forever();
        controller.OnBlockAll.Add(forever, [this] { overlay.BlockAll(); });
        controller.OnShowImage.Add(
            forever, [this](const std::string& path, Action onClose) { overlay.Image(path, onClose); });
        controller.OnShowImageWithDialog.Add(
            forever, [this](const std::string& path, Action onClose, const std::string& message) {
                overlay.ImageWithDialog(path, onClose, message);
            });
        controller.OnHightlightObject.Add(forever, [this](Handle<Node> target) {
            calls += "highlight ";
            overlay.Highlight(target);
        });
        controller.OnHightlightWithoutPointer.Add(forever, [this](Handle<Node> target) {
            calls += "highlight-without-pointer ";
            overlay.HighlightWithOutPointer(target);
        });
        controller.OnClearUI.Add(forever, [this] { overlay.Clear(); });
        // A line is written as message/character/bg with a space after it:
        // "story_start_hello/eve/clubhouse ". With the default bg nothing follows the second
        // slash. The line stays open until `dismiss` is called, unlike a story screen that answers
        // at once.
        controller.OnNovelCommand.Add(forever, [this](const MessageParam& line, Action done) {
            calls += line.message + "/" + line.character + "/" + line.bg + " ";
            dismiss = std::move(done);
        });
        controller.OnCompleteCallback.Add(forever, [this] { ++completed; });
    }

    // Message and character are the same for every action made here, so a line with
    // "story_start_hello" and "eve" can be traced to the action, and one with another text to the
    // step's own arguments.
    static TutorialAction Act(std::string bg = {}, std::string hilight = {}, bool noPointer = false) {
        TutorialAction action;
        action.Type = "test";
        action.Message = "story_start_hello";
        action.Character = "eve";
        action.Bg = std::move(bg);
        action.Hilight = std::move(hilight);
        action.NoPointer = noPointer;
        return action;
    }

    // Includes inactive children, since a button that is hidden now must be locked too. The named
    // node has to exist.
    std::vector<Handle<ButtonManager>> ButtonsOf(std::string_view name) {
        return stage.Find(name)->GetComponentsInChildren<ButtonManager>(Inactive::Include);
    }

    OverlayStage stage;
    TutorialUIController& overlay = stage.overlay;
    Controller controller;
    std::string calls;
    qf::Action dismiss;
    int completed = 0;
};

// The first step takes its line and highlight from the action, the second brings its own. The
// buttons must be locked as long as the first line is open and free again as soon as it is
// dismissed.
TEST_F(MessageStepsTest, AMessageOfTheActionHighlightsWithoutPointerAndKeepsItsButtonsStill) {
    const auto buttons = ButtonsOf("Shop");
    ASSERT_FALSE(buttons.empty());
    const auto step = StepMessage::New();
    controller.RunStep(Act("clubhouse", "Shop", true),
                       {step, StepMessageCustom::NewCustom("story_start_team", "eve", "", "")});
    stage.StepSeconds(0.5F);
    EXPECT_EQ(calls, "highlight-without-pointer story_start_hello/eve/clubhouse ");
    EXPECT_TRUE(overlay.ShownMask());
    EXPECT_FALSE(overlay.ShownPoint());
    for (const auto& button : buttons) {
        EXPECT_FALSE(button->IsInteractable());
        const Handle<Button> look = button->GetComponent<Button>();
        ASSERT_TRUE(look);
        // Locked and yet drawn as normal: the button refuses input without taking on its disabled
        // look.
        EXPECT_FALSE(look->IsUsable());
        EXPECT_EQ(look->CurrentState(), Selectable::State::Normal) << "the guide points at it: not grey";
    }
    stage.Picture("highlighted-message");

    ASSERT_TRUE(dismiss);
    // Emptied before it is called, because the call starts the next step, which stores its own
    // function in `dismiss`. Calling the member directly would overwrite a function that is still
    // running.
    std::exchange(dismiss, {})();
    EXPECT_EQ(controller.StepIndex(), 1);
    for (const auto& button : buttons) {
        EXPECT_TRUE(button->IsInteractable());
    }
    EXPECT_EQ(calls, "highlight-without-pointer story_start_hello/eve/clubhouse story_start_team/eve/ ");
    std::exchange(dismiss, {})();
    EXPECT_EQ(completed, 1);
}

TEST_F(MessageStepsTest, ACustomMessageRestoresWhatItLockedBeforeLockingAgainAndSparesAButtonThatWasOff) {
    const auto shop = ButtonsOf("Shop");
    const auto gacha = ButtonsOf("Gacha");
    // Switched off before the tutorial touches it, to tell "unlock what was locked" from "switch
    // everything on".
    gacha.front()->Interatable(false);
    const auto step = StepMessageCustom::NewCustom("story_start_team", "eve", "Shop", "");
    controller.RunStep(Act(), {step});
    stage.StepSeconds(0.5F);
    EXPECT_EQ(calls, "highlight story_start_team/eve/ ");
    EXPECT_TRUE(overlay.ShownPoint());
    EXPECT_FALSE(shop.front()->IsInteractable());

    // The same step object plays again in another list; the first lock is undone before the second.
    const auto other = StepMessageCustom::NewCustom("story_start_hello", "eve", "Gacha", "");
    // Starts a new list while the line of the first is still open, so the shop's buttons have to
    // be released by the change of lists and not by a dismissal.
    controller.RunStep(Act(), {other});
    stage.Step();
    EXPECT_TRUE(shop.front()->IsInteractable());
    EXPECT_FALSE(gacha.front()->IsInteractable());
    EXPECT_EQ(gacha.front()->GetComponent<Button>()->CurrentState(), Selectable::State::Disabled)
        << "a button that was off keeps looking off";
    controller.Cleanup();
    // The cleanup must not switch on a button that the step found switched off.
    EXPECT_FALSE(gacha.front()->IsInteractable()) << "it was off before the tutorial came";
}

// The function kept from the first list is called while the second is running. Both lists have two
// steps, so a late call that was still obeyed would show as step index 1 instead of 0.
TEST_F(MessageStepsTest, ALineDismissedAfterItsListWasReplacedMovesNothing) {
    controller.RunStep(Act(), {StepMessage::New(), StepMessage::New()});
    const qf::Action late = std::exchange(dismiss, {});
    controller.RunStep(Act(), {StepMessage::New(), StepMessage::New()});
    late();
    EXPECT_EQ(controller.StepIndex(), 0);
    EXPECT_EQ(completed, 0);
}

// The action's bg holds a text key, not a file name. The key "tutorial_image_instruction" leads to
// the window "tutorial-image-instruction_en" and the sprite "tutorial/instruction_en", and closing
// that window is what moves the list on.
TEST_F(MessageStepsTest, APictureNamedByATextKeyShowsThePictureOfTheLanguage) {
    controller.RunStep(Act("tutorial_image_instruction"), {StepShowImage::New(""), StepMessage::New()});
    stage.StepSeconds(1);
    ASSERT_TRUE(stage.Find("tutorial-image-instruction_en"));
    const Handle<Image> shown = stage.Find("tutorial-image-instruction_en/Shown")->GetComponent<Image>();
    ASSERT_TRUE(shown->sprite);
    EXPECT_EQ(shown->sprite->name, "tutorial/instruction_en");
    stage.Click("tutorial-image-instruction_en/Close");
    stage.Step(2);
    EXPECT_EQ(controller.StepIndex(), 1);
    EXPECT_FALSE(stage.Find("Image(Clone)"));
}

TEST_F(MessageStepsTest, APictureWithAMessageHasTheGuidesDialogAndOneClearedFromOutsideMovesNothing) {
    controller.RunStep(Act(), {StepShowImage::New("tutorial_image_rooms", "story_start_home")});
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.Find("DialogWithPointer(Clone)/Dialog"));
    EXPECT_TRUE(stage.Find("Image(Clone)"));
    stage.Picture("picture-with-dialog");
    // Takes the picture away without its close button. The list has a single step, so if this
    // counted as closing, `completed` would be 1.
    controller.Cleanup();
    stage.Step(2);
    EXPECT_FALSE(stage.Find("Image(Clone)"));
    EXPECT_EQ(completed, 0);
}

TEST_F(MessageStepsTest, APictureClosedBeforeItArrivesGoesOnToTheLessonsLine) {
    // The picture's file cannot be read, as when its download fails or is still running.
    stage.AddAsset("tutorial/rooms_en", "not a picture");
    stage.log.Allow("tutorial/rooms_en");
    controller.RunStep(Act(),
                       {StepShowImage::New("tutorial_image_rooms", "story_start_home"), StepMessage::New()});
    stage.StepSeconds(1);
    ASSERT_TRUE(stage.Find("Image(Clone)/Picture"));
    // Makes sure that the picture is really absent, as otherwise the click below would prove
    // nothing about closing early.
    ASSERT_FALSE(stage.Find("Image(Clone)/Picture/Frame/Inset/Shown")->GetComponent<Image>()->sprite);
    stage.Click("Image(Clone)/Picture/Close");
    stage.Step(2);
    EXPECT_EQ(controller.StepIndex(), 1);
    // The picture's own message goes to the overlay's dialog and not to the story player, so the
    // next step's line stands here alone.
    EXPECT_EQ(calls, "story_start_hello/eve/ ");
    EXPECT_FALSE(stage.Find("Image(Clone)"));
    EXPECT_FALSE(overlay.ShownMask());
}

TEST_F(MessageStepsTest, ABackgroundStaysAfterItsListUntilAnEmptyOneRemovesIt) {
    controller.RunStep(Act("clubhouse"), {StepShowBg::New()});
    // A background with a picture doesn't complete within `RunStep`, so the test waits for it.
    EXPECT_EQ(completed, 0);
    stage.StepUntil([this] { return completed == 1; });
    const Handle<Node> shown = stage.Find("BackgroundTutorial");
    ASSERT_TRUE(shown);
    const Handle<Image> picture = shown->Find("Background")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, "bg/clubhouse");
    stage.StepSeconds(1);
    stage.Picture("background");

    // Here the completion comes inside the call, while the node is looked for a frame later.
    controller.RunStep(Act("empty"), {StepShowBg::New()});
    EXPECT_EQ(completed, 2) << "in the same frame";
    stage.Step();
    EXPECT_FALSE(stage.Find("BackgroundTutorial"));

    // With no name at all there is nothing to show.
    controller.RunStep(Act(), {StepShowBg::New()});
    EXPECT_EQ(completed, 3);
}

// The highlighted picture stops catching touches while the step runs and catches them again
// afterwards; a step that forgot the second half would leave the menu changed.
TEST_F(MessageStepsTest, AHighlightLetsTouchesThroughItsPictureForItsTimeAndThenGoesOn) {
    const Handle<Image> face = stage.Find("MainMenu/SinglePlayer")->GetComponent<Image>();
    ASSERT_TRUE(face);
    controller.RunStep(Act(),
                       {StepHightlight::New(3, "SinglePlayer", {"MainMenu(Clone)"}), StepMessage::New()});
    stage.Step();
    EXPECT_EQ(calls, "highlight ");
    EXPECT_FALSE(face->catchesTouches);
    // With the frame before, about 2.83 of the 3 seconds have passed, so the step still holds.
    // Another 0.4 makes 3.23 and carries it over the limit.
    stage.StepSeconds(2.8F);
    EXPECT_EQ(controller.StepIndex(), 0);
    stage.StepSeconds(0.4F);
    EXPECT_EQ(controller.StepIndex(), 1);
    EXPECT_TRUE(face->catchesTouches);
}

TEST_F(MessageStepsTest, AHighlightOfAMissingControlStaysOnItsStep) {
    // The exception comes out of `RunStep` itself. The index stays at 0, and the cleanup below has
    // to cope with a step that failed while starting.
    EXPECT_THROW(controller.RunStep(Act(), {StepHightlight::New(3, "NoSuchThing", {})}), std::exception);
    EXPECT_EQ(controller.StepIndex(), 0);
    controller.Cleanup();
}

}  // namespace
}  // namespace qf::TutorialStep
