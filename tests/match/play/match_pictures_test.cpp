// The match as a player sees it; any missing or faulty asset is logged and fails these.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "match/cameras/camera_switch.h"
#include "tests/match/demo_half/demo_half.h"

namespace qf {
namespace {

// Raises one camera and lowers every other running one, so that no second camera competes for the
// picture. An empty target leaves the camera with nothing to follow.
void GiveThePictureTo(const DemoHalf& half, std::string_view camera, const Handle<Node>& target) {
    const Handle<VirtualCamera> shot = half.root->FindDeep(camera)->GetComponent<VirtualCamera>();
    for (const Handle<VirtualCamera>& other : RunningVirtualCameras()) {
        other->priority = other == shot ? CameraSwitch::ACTIVE_PRIORITY : CameraSwitch::UNACTIVE_PRIORITY;
    }
    Retarget(*shot, target);
}

TEST(MatchPictures, EveryStadium) {
    GameStage stage;
    // Each stadium is pictured at another moment of play, from tick 500 in the first to tick 2000
    // in the fourth.
    for (int stadium = 1; stadium <= 4; ++stadium) {
        DemoHalf half(stage, {.stadium = stadium});
        stage.Step(5);
        stage.Picture("kick-off");
        half.PlayUntil(500 * stadium);
        stage.Picture("play");
        GiveThePictureTo(half, "GameEndCamera", {});
        stage.StepSeconds(2.5F);
        stage.Picture("whole");
    }
}

TEST(MatchPictures, EveryCameraAndAGoal) {
    GameStage stage;
    DemoHalf half(stage, {});
    half.controller->StartGame();
    for (const char* camera : {"RailCamera", "ChaseCamera", "HighCamera", "AutoCamera"}) {
        GiveThePictureTo(half, camera, half.controller->GetBall());
        stage.StepSeconds(1);
        stage.Picture(camera);
    }
    // The stage is stepped directly because DemoHalf::Step would kick off again once the match
    // waits. The result ends the loop if no goal falls.
    while (!half.scorer && half.results.empty()) {
        stage.Step();
    }
    stage.Picture("goal");
    GiveThePictureTo(half, "CelebrateCamera", half.scorer);
    stage.StepSeconds(1.5F);
    stage.Picture("celebration");
    EXPECT_EQ(half.scorer->GetComponentInChildren<Animator>()->CurrentState().name, "Happy");
}

TEST(MatchPictures, ARunOfFramesAroundAPass) {
    GameStage stage;
    DemoHalf half(stage, {});
    half.PlayUntil(300);
    // Waits for a held ball first and then for its release, so the pictures begin at the moment of
    // a pass and not in the middle of one. Six pictures two frames apart span ten frames.
    stage.StepUntil([&] { return half.ticks.back().ballData.isWithPlayer; });
    stage.StepUntil([&] { return !half.ticks.back().ballData.isWithPlayer; });
    for (int frame = 0; frame < 6; ++frame) {
        stage.Picture("frame");
        stage.Step(2);
    }
}

TEST(MatchPictures, EveryItem) {
    constexpr int REMOTE_BALL = 10;
    GameStage stage;
    // Items 12 to 15 have no object of their own, and item 8 needs sleeping cats.
    for (const int item : {1, 2, 3, 4, 5, 6, 7, 9, REMOTE_BALL, 11, 16}) {
        // The first half's kick-off is mine and the second's is theirs, which decides who has the ball.
        DemoHalf half(stage, {.half = item == REMOTE_BALL ? 1U : 2U, .items = {item}});
        // Starting here and using the item at once leaves the ball with the side that kicked off,
        // as the choice of half above intends.
        half.controller->StartGame();
        half.UseItem(0);
        stage.Step(10);
        stage.Picture(fmt::format("item-{}", item));
        half.controller->Skip();
        // One used item proves that the engine accepted it. A refused item would leave the list
        // empty.
        EXPECT_EQ(half.results.at(0).UsedItems.size(), 1U) << item;
    }
}

TEST(MatchPictures, TheAlarmClockRingsOverTheCatItWakes) {
    constexpr int WAKE_UP = 8;
    GameStage stage;
    DemoHalf half(stage, {.items = {WAKE_UP}});
    // Gives the index of the first sleeping cat of my team in the latest tick, or -1 if none
    // sleeps. It reads the last tick, so there must be one.
    const auto sleeper = [&] {
        const auto& cats = half.ticks.back().team1RenderData;
        const auto found = std::ranges::find(cats, PlayerAction::SLEEP, &PlayerRenderData::action);
        return found == cats.end() ? -1 : found->index;
    };
    half.controller->StartGame();
    // The test for an empty list has to come before sleeper, which would otherwise read a tick
    // that does not exist.
    while (half.results.empty() && (half.ticks.empty() || sleeper() < 0)) {
        half.Step();
    }
    const int index = sleeper();
    ASSERT_GE(index, 0) << "none of my cats fell asleep";

    half.UseItem(0);
    stage.Step(8);
    stage.Picture("item-8");
    EXPECT_EQ(half.mine[index]->GetEffectParent()->ChildCount(), 1);
    const auto& cats = half.ticks.back().team1RenderData;
    // The same cat is looked up again by its index in the newest tick, where it must be doing
    // something other than sleeping.
    EXPECT_NE(std::ranges::find(cats, index, &PlayerRenderData::index)->action, PlayerAction::SLEEP);
    half.controller->Skip();
    EXPECT_EQ(half.results.at(0).UsedItems.size(), 1U);
}

TEST(MatchPictures, AGoalShrinksOrGrowsWithItsItemAndIsItselfAgainAfterwards) {
    constexpr float FIELD_SCALE = 1.5F;
    GameStage stage;
    // left and right are factors on top of the field scale, and 1 means the goal keeps its size.
    // Item 12 changes my goal and item 13 the other one.
    struct Case {
        uint32_t half;
        int item;
        float left;
        float right;
    };
    // My goal is the left one in the first half and the right one in the second.
    for (const Case& each : {Case{1, 12, 0.75F, 1}, Case{1, 13, 1, 1.5F}, Case{2, 12, 1, 0.75F}}) {
        DemoHalf half(stage, {.half = each.half, .items = {each.item}});
        const Handle<Node> left = half.root->FindDeep("GoalLeft");
        const Handle<Node> right = half.root->FindDeep("GoalRight");
        half.controller->StartGame();
        half.UseItem(0);
        stage.Step(10);
        // Only width and height change: item 12 in the first half gives 1.5 * 0.75 = 1.125 for
        // both, while the depth stays 1.5.
        EXPECT_EQ(left->LocalScale(), FIELD_SCALE * Vec3(each.left, each.left, 1)) << each.item;
        EXPECT_EQ(right->LocalScale(), FIELD_SCALE * Vec3(each.right, each.right, 1)) << each.item;
        GiveThePictureTo(half, "GameEndCamera", {});
        stage.StepSeconds(2.5F);
        stage.Picture(fmt::format("half-{}-item-{}", each.half, each.item));

        // After 700 more ticks the item has run out, and both goals must be back at the plain
        // field scale.
        half.PlayUntil(half.controller->GetTick() + 700);
        EXPECT_EQ(left->LocalScale(), Vec3(FIELD_SCALE));
        EXPECT_EQ(right->LocalScale(), Vec3(FIELD_SCALE));
    }
}

TEST(MatchPictures, TheAutomaticCameraKeepsTheBallInView) {
    GameStage stage;
    for (const uint32_t number : {1, 2}) {
        DemoHalf half(stage, {.half = number});
        int frames = 0;
        int lost = 0;
        // Runs the whole half through DemoHalf::Step, so restarts after goals are watched too.
        for (; half.results.empty(); ++frames) {
            half.Step();
            const Vec3 ball = Camera::Main()->WorldToViewportPoint(half.controller->GetBall()->Position());
            lost += Rect{{0.05F, 0.05F}, {0.9F, 0.9F}}.Contains(Vec2(ball)) ? 0 : 1;
            // Takes a picture at frames 100, 350, 600 and so on.
            if (frames % 250 == 100) {
                stage.Picture("play");
            }
        }
        // The ball may leave the inner part of the view in fewer than one frame in 25: of 5000
        // frames, at most 199.
        EXPECT_LT(lost, frames / 25);
    }
}

}  // namespace
}  // namespace qf
