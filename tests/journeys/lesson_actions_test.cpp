// The lobby's lesson actions that none of the game's own lessons plays yet, each played on the real screens
// by pressing only what it leaves open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "data/store/slots.h"
#include "engine/canvas/canvas_group.h"
#include "lobby/arena/arena.h"
#include "lobby/scene_lobby.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"
#include "tutorial/lobby/tutorial_controller_scene_lobby.h"
#include "tutorial/overlay/tutorial_ui_controller.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {
namespace {

// Each test plays one action at a time on a table and overlay of its own: Play hands the action
// over, PressArmed presses the controls it points at in turn, and `completed` tells whether it has
// ended.
class LessonActions : public testing::Test {
protected:
    LessonActions() {
        journey.StartAsNewGuest();
        overlay.Setup(Creator("Tutorial/Image"), Creator("Tutorial/Block"),
                      Creator("Tutorial/DialogWithPointer"), Creator("Tutorial/DialogWithPointer"));
        // The story callback reports done at once, so an action that sends a novel command is not
        // held up by lines nobody reads here.
        table.Setup(
            {.TutorialUI = &overlay,
             .OnNovelCommand = [](const TutorialStep::MessageParam&, const Action& done) { done(); }});
        // The count runs on through a whole test, so a second action that ends brings it to 2.
        table.OnActionComplete.Add(Owner::Forever(), [this] { ++completed; });
    }

    // The destructor's body runs before any member is destroyed, so the table is cleaned up while
    // the overlay and the journey still exist.
    ~LessonActions() override { table.Cleanup(); }

    void Play(TutorialStep::TutorialAction action) { table.SetAction(action); }

    // Looked up afresh on each call, since the handle changes from step to step; empty while no
    // control is pointed at.
    static Handle<TutorialStep::ForceClickEventHandle> Armed() {
        return World::Current().FindComponent<TutorialStep::ForceClickEventHandle>();
    }

    /// Waits for the control that the lesson points at, pictures it, and presses it; the control's name
    /// under its parent's.
    std::string PressArmed(std::string_view picture) {
        journey->StepUntil([] { return static_cast<bool>(Armed()); });
        journey->StepSeconds(0.5F);
        const Handle<Node> target = Armed()->GetNode();
        // Read before the click, which may take the control's screen away. The bed's buy button
        // gives "shop_10001/Button".
        const std::string name = target->Parent()->name + "/" + target->name;
        journey->Picture(picture);
        journey->Click(target);
        // The press counts as taken once nothing is armed or another control is. Without this
        // wait, the next call could find the same control still armed and press it twice.
        journey->StepUntil([&] { return !Armed() || Handle<Node>(Armed()->GetNode()) != target; });
        return name;
    }

    Handle<ButtonManager> ShopButton() {
        return journey->Find("MainMenu/Shop")->GetComponent<ButtonManager>();
    }

    Journey journey;
    // Declared before the table, which holds a pointer to it: members are destroyed in reverse
    // order, so the overlay outlives the table.
    TutorialUIController overlay;
    TutorialControllerSceneLobby table;
    int completed = 0;

private:
    // The key and `take` are captured by value, because the returned function and the loader's
    // callback may both run after this call has returned.
    static TutorialUIController::Creator Creator(std::string key) {
        return [key](TutorialUIController::Consumer take) {
            Utility::CurrentResourceLoader().LoadAndNewUI(key, Owner::Forever(),
                                                          [take](const Handle<Node>& made) { take(made); });
        };
    }
};

TEST_F(LessonActions, TheShopIsHighlightedStillAndThenWorksAgain) {
    Play({.Type = "hilight_shop"});
    journey->StepSeconds(1);
    journey->Picture("highlighted");
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(ShopButton()->Enabled());
    // The highlight ends by itself, with no press, and the button must be enabled again by then.
    journey->StepUntil([this] { return completed == 1; });
    EXPECT_TRUE(ShopButton()->Enabled());
    journey->Click("MainMenu/Shop");
    journey->WaitFor("Shop");
}

// Only the room lesson's menu shows the demo match's button. Waiting for the lobby hides the menu's buttons,
// and the demo match's lesson shows them again before it points at its own.
TEST_F(LessonActions, TheLobbyWaitHidesTheButtonsAndTheDemoMatchIsBegunFromTheMenu) {
    World::Current().FindComponent<SceneLobby>()->CreateMainMenu(UIMainMenu::Mode::ROOM_TUTORIAL);
    journey->WaitFor("MainMenu/DemoPlayNow");
    journey->StepSeconds(1);
    Play({.Type = "wait_lobby"});
    journey->StepUntil([this] { return completed == 1; });
    EXPECT_FALSE(journey->CanTouch("MainMenu/TeamPreset"));
    EXPECT_FALSE(journey->CanTouch("MainMenu/DemoPlayNow"));
    journey->Picture("hidden");

    Play({.Type = "begin_match"});
    // Waits without pressing, so that the menu can be checked while the lesson's block is up;
    // PressArmed below then finds the same control.
    journey->StepUntil([] { return static_cast<bool>(Armed()); });
    EXPECT_EQ(Armed()->GetNode().name, "DemoPlayNow");
    // Shown again, but under the lesson's block.
    journey->StepSeconds(0.5F);
    // Full alpha together with a refused touch tells a button that is shown but blocked from one
    // that is still hidden.
    EXPECT_EQ(journey->Find("MainMenu/TeamPreset")->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(journey->CanTouch("MainMenu/TeamPreset"));
    EXPECT_EQ(PressArmed("demo button"), "MainMenu(Clone)/DemoPlayNow");
    EXPECT_EQ(completed, 2);
    journey->WaitFor<SceneSimulation>();
}

TEST_F(LessonActions, ABackgroundStaysUntilTheEmptyOneAndTheEmptyActionWaitsForTheServer) {
    Play({.Type = "background", .Bg = "clubhouse"});
    journey->StepUntil([this] { return completed == 1; });
    journey->WaitFor("BackgroundTutorial/Background");
    journey->StepSeconds(1);
    journey->Picture("background");

    // As an action type, "empty" does not end by itself: the count stays at 1 and the background
    // stays up.
    Play({.Type = "empty"});
    journey->StepSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(journey->Find("BackgroundTutorial"));

    // Here "empty" is the background's name, which takes the picture down. This action replaces
    // the one still waiting, which adds nothing to the count, so it ends at 2.
    Play({.Type = "background", .Bg = "empty"});
    journey->StepUntil([this] { return completed == 2; });
    journey->WaitUntilGone("BackgroundTutorial");
    EXPECT_TRUE(journey->CanTouch("MainMenu/Shop"));
}

TEST_F(LessonActions, ABedIsBoughtInTheShopStepByStep) {
    const UserData& user = Utility::CurrentUserData();
    const auto beds = [&user] {
        for (const store::ItemFurnitureData& piece : user.GetFurnitureData()) {
            if (piece.furniture.id == 10001) {
                return piece.furniture.quantity;
            }
        }
        // A player without any such bed has no entry for it, so a first purchase goes from 0 to 1.
        // The suffix keeps both returns of the lambda the same type.
        return 0U;
    };
    const uint32_t before = beds();
    const uint32_t silver = user.GetCurrency(CurrencyType::Silver);
    Play({.Type = "tutorial_buy_furniture"});
    EXPECT_THAT(PressArmed("shop"), testing::EndsWith("/Shop"));
    EXPECT_THAT(PressArmed("furniture tab"), testing::EndsWith("/TabFurniture"));
    EXPECT_EQ(PressArmed("bed"), "shop_10001/Button");
    EXPECT_THAT(PressArmed("confirm"), testing::EndsWith("/Confirm"));
    // The purchase shows in the user's data some time after the confirming press, so the count is
    // awaited, not read at once.
    journey->StepUntil([&] { return beds() == before + 1; });
    EXPECT_EQ(completed, 1);
    EXPECT_LT(user.GetCurrency(CurrencyType::Silver), silver);
}

// The formation picker of this game is the team window's own panel, so the lesson waits after its first
// press and leaves the panel to the player.
TEST_F(LessonActions, TheFormationButtonIsPressedAndThePickerLeftOpen) {
    journey->Click("MainMenu/TeamPreset");
    journey->WaitFor("SetupTeam");
    Play({.Type = "tutorial_formation"});
    EXPECT_THAT(PressArmed("formation button"), testing::EndsWith("/FormationButton"));
    journey->StepSeconds(1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(journey->CanTouch("InventoryPanel/CloseButton"));
}

TEST_F(LessonActions, TheArenaPointsAtTheWeakestOpponentAndPlaysIt) {
    // A saved defence team opens the arena.
    ClearTheStagesBeforeTheArena(journey);
    journey->Click("MainMenu/MultiPlayer");
    journey->WaitFor("SetupTeam");
    journey->DragOnto("Cat_1", "Cat_2");
    journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
    journey->StepSeconds(1);
    const Handle<UIArena> arena = World::Current().FindComponent<UIArena>();
    // With a single opponent, any choice would be the weakest and the test would show nothing.
    ASSERT_GT(arena->Opponents().size(), 1U);
    // The lowest power is worked out before the action starts, so it does not depend on what the
    // lesson does to the list.
    int weakest = arena->Opponents().front()->GetPower();
    for (const Handle<UIOpponentListItem>& row : arena->Opponents()) {
        weakest = std::min(weakest, row->GetPower());
    }

    Play({.Type = "tutorial_arena_force_play"});
    journey->StepUntil([] { return static_cast<bool>(Armed()); });
    const Handle<UIOpponentListItem> pointed = Armed()->GetNode().GetComponentInParent<UIOpponentListItem>();
    ASSERT_TRUE(pointed);
    // Compared by power, not by row, as opponents may tie: with 300, 200 and 200, either of the
    // last two will do.
    EXPECT_EQ(pointed->GetPower(), weakest);
    // The row pointed at must also stand first among its siblings.
    EXPECT_EQ(pointed->GetNode().SiblingIndex(), 0);
    PressArmed("weakest opponent");
    EXPECT_EQ(completed, 1);
    journey->WaitFor("SetupTeam");
}

}  // namespace
}  // namespace qf
