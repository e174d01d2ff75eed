/*
 * Checks the game's widgets, from star rows and item slots to the loading scene, on a stage with a
 * running game. A test shows a prefab or starts a flow, gives it data or input, lets time pass and
 * reads back texts, pages or opacity. The loading tests control the scene through its tasks: as
 * long as a task does not call its done action, the scene stays and can be examined.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/game/scene_loading.h"
#include "ui/game/slot_script.h"
#include "ui/game/template_widgets.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/overlays/announce.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

namespace {

class GameWidgetTest : public testing::Test {
protected:
    Handle<SlotScript> NewSlot() { return stage.Show("Kit/Slot")->GetComponent<SlotScript>(); }

    GameStage stage;
};

TEST_F(GameWidgetTest, StarsFollowTheRank) {
    const Handle<UIRank> row = stage.Show("Kit/Rank")->GetComponent<UIRank>();
    // Each row holds rank, number of stars and tier. Five ranks make a tier: rank 7 gives (7 - 1)
    // % 5 + 1 = 2 stars of tier (7 - 1) / 5 + 1 = 2. The tier stops at 4, so 25 looks the same as
    // 20, and ranks of zero or below show no stars.
    const std::array<int, 3> cases[]{{1, 1, 1},  {7, 2, 2},  {10, 5, 2}, {11, 1, 3}, {16, 1, 4},
                                     {20, 5, 4}, {25, 5, 4}, {0, 0, 0},  {-3, 0, 0}};
    for (const auto& [rank, count, tier] : cases) {
        row->Setup(rank);
        // Fetched again after each Setup, because the same row is reused. From rank 10 to 11 it
        // shrinks from five stars to one, so surplus stars must not linger.
        const auto stars = row->GetNode().GetComponentsInChildren<PageSelecter>();
        EXPECT_EQ(std::ssize(stars), count) << rank;
        for (const Handle<PageSelecter>& star : stars) {
            EXPECT_EQ(star->GetSelectPage(), tier) << rank;
        }
    }
}

TEST_F(GameWidgetTest, ASlotShowsCountsFromTwoAndOnlyTheGivenMarkers) {
    const Handle<SlotScript> slot = NewSlot();
    slot->Setup({.quantity = 1200});
    EXPECT_EQ(stage.TextOf("Quantity"), "1,200");
    slot->Setup({.quantity = 1});
    EXPECT_FALSE(stage.Find("Quantity"));

    slot->ShowNoti({SlotScript::Notification::IN_TEAM});
    EXPECT_TRUE(stage.Find("InTeam") && !stage.Find("Tired"));
    // A new list replaces the markers shown before, so an empty one clears them.
    slot->ShowNoti({});
    EXPECT_FALSE(stage.Find("InTeam"));
}

TEST_F(GameWidgetTest, AHoldOpensTheDetailsUnlessTheSlotIsLocked) {
    const Handle<SlotScript> slot = NewSlot();
    slot->SetImage(Assets::Get<Sprite>("ui/loading/ball"));
    slot->SetHoldToViewDetailById(SlotType::Equipment, 1, 8);
    // The hold further down still shows equipment entry 1, so this second call must leave the
    // first setting in place.
    slot->SetHoldToViewDetailBySlot(SlotType::Item, 9999);
    slot->SetLockSlot(true);
    stage.HoldAt({640, 360}, 1);
    EXPECT_FALSE(stage.Find("Description"));

    // Unlocking is enough to make the hold work again; the details are not set a second time.
    slot->SetLockSlot(false);
    stage.HoldAt({640, 360}, 1);
    EXPECT_EQ(stage.TextOf("TitleText"),
              stage.game.database.GetText(stage.game.database.MapIdToEquipmentEntry(1).Name()));
    stage.Picture("detail");
}

TEST_F(GameWidgetTest, TheLoadingSceneRunsItsTasksOneAtATime) {
    std::string steps;
    Action finishFirst;
    const std::vector<LoadingTaskDelegate> tasks{
        [&](Handle<Component>, Action done) { finishFirst = std::move(done); },
        [&](Handle<Component>, const Action& done) {
            steps += "second ";
            done();
        },
    };
    SceneLoading::LoadScene({[&] { steps += "end"; }, true, true}, tasks);
    stage.StepUntil([&] { return finishFirst != nullptr; });
    stage.Step(3);
    stage.Picture("loading");
    EXPECT_EQ(steps, "");
    finishFirst();
    // The second task runs inside the call to finishFirst, with no frame between. The end callback
    // is given more frames.
    EXPECT_EQ(steps, "second ");
    stage.StepUntil([&] { return steps == "second end"; });
}

// While it waits, the pitch passes from one time of day to another, fading, never cutting.
TEST_F(GameWidgetTest, TheLoadingScenesPitchCrossFadesThroughTheDay) {
    bool started = false;
    // The task never calls its done action, so the loading scene stays up for the whole test.
    SceneLoading::LoadScene({[] {}, true, true}, {[&](Handle<Component>, Action) { started = true; }});
    stage.StepUntil([&] { return started; });
    const std::vector<Handle<Node>> slides = stage.Find("SceneLoading/Slides")->Children();
    ASSERT_EQ(slides.size(), 2U);
    std::set<const Sprite*> sprites;
    for (const Handle<Node>& slide : slides) {
        sprites.insert(slide->GetComponent<Image>()->sprite.get());
    }
    // The set drops duplicates and the null entry is taken out, so a size of 2 means that both
    // slides have a picture and that the pictures differ.
    sprites.erase(nullptr);
    EXPECT_EQ(sprites.size(), 2U) << "two different pictures";

    std::set<std::string> shown;
    bool crossed = false;
    // Covers 720 frames, which is twelve seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        stage.Step();
        float total = 0;
        for (const Handle<Node>& slide : slides) {
            const float alpha = slide->GetComponent<CanvasGroup>()->alpha;
            total += alpha;
            // Takes one picture near the middle of a fade, when both slides are about half
            // visible.
            if (!crossed && alpha > 0.45F && alpha < 0.55F) {
                crossed = true;
                stage.Picture("crossing");
            }
            // insert reports true just the first time a name is added, so each slide is pictured
            // once, when it is fully visible.
            if (alpha > 0.99F && shown.insert(slide->name).second) {
                stage.Picture(slide->name);
            }
        }
        // The two opacities must add up to 1 in every frame, such as 0.3 and 0.7. A hard cut would
        // pass this check, which is why a half-way point is looked for as well.
        ASSERT_NEAR(total, 1, 0.001) << "frame " << frame;
    }
    EXPECT_TRUE(crossed);
    EXPECT_GE(shown.size(), 2U) << "the slides take turns";
}

TEST_F(GameWidgetTest, ALoginErrorTakesTheBlockerAway) {
    stage.Show("Kit/Window");
    Instantiate("Prefabs/Announce")->GetComponent<UIAnnounce>()->AddAnnounce("The arena closes at midnight.");
    UIBlockingScreen::Show();
    stage.StepSeconds(1);
    stage.Picture("blocked");
    // The test does not close the blocker itself; the login error has to do that before the button
    // below is clicked.
    stage.game.dialogBuilder.LoginErrorDialog("No luck");
    stage.Click("CloseButton");
}

TEST_F(GameWidgetTest, ARoleButtonExplainsTheChartAndLockedPartsHideOnTheReleaseServers) {
    // The two children differ only in lockInRelease, so that flag alone decides that the second
    // one is hidden.
    stage.Build(R"(
name: Role
size: [200, 100]
Image: {}
ButtonManager: {}
RoleDetailButton: {}
children:
  - {name: Cleared, LockObjByCondition: {stage: 0}}
  - {name: ReleaseLocked, LockObjByCondition: {stage: 0, lockInRelease: true}}
)",
                stage.CanvasNode());
    bool earlier = false;
    // Added before the first frame. The click must no longer reach it, so the role button takes
    // over the listeners instead of joining them.
    stage.Find("Role")->GetComponent<ButtonManager>()->AddListener([&] { earlier = true; });
    stage.Step();
    EXPECT_TRUE(stage.Find("Cleared"));
    EXPECT_FALSE(stage.Find("ReleaseLocked"));

    stage.Click("Role");
    stage.StepSeconds(0.5F);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(stage.Find("Explanation"));
}

TEST_F(GameWidgetTest, ChoosingALanguageChangesTheTexts) {
    stage.game.uiFactory.NewSelectLanguageDialog();
    stage.StepSeconds(0.5F);
    stage.Picture("language");
    stage.Click("Thai");
    stage.WaitUntilGone("Blocker");
    EXPECT_EQ(stage.game.userData.GetLanguage(), Language::th);

    // This dialog is created after the choice, so its texts show that the new language is used for
    // what opens next.
    Utility::CreateCatChartInfoDialog();
    stage.StepSeconds(0.5F);
    EXPECT_TRUE(stage.Shows("กราฟตำแหน่ง"));
    stage.Picture("radar-th");
}

}  // namespace

}  // namespace qf
