/*
 * Runs tweens and the Motion component for counted frames of 1/30 of a second and compares the
 * node with values worked out by hand. Callbacks note which tweens ran to their end, which shows
 * that one was replaced or went away with its owner.
 */
#include "engine/animation/tweens.h"

#include <gtest/gtest.h>

#include "tests/support/stage.h"

namespace qf {
namespace {

TEST(Tweens, ANewMoveReplacesTheOldAndScalingGoesOnBesideIt) {
    Stage stage;
    const Handle<Node> node = Node::Create("Cat");
    std::string completed;
    Tweens::MoveTo(node, {30, 0, 0}, 1, {.ease = Ease(), .onComplete = [&] { completed += "first "; }});
    Tweens::ScaleTo(node, Vec3(2), 1);
    stage.Step(10);
    const Vec3 reached = node->Position();
    // Ten frames are a third of the linear one-second move to 30.
    EXPECT_NEAR(reached.x, 10, 0.01);

    // MoveFrom jumps to the given place and travels back to where the node was. The first move is
    // dropped without its onComplete, so only "second" is noted.
    Tweens::MoveFrom(node, {0, 9, 0}, 0.5F, {.onComplete = [&] { completed += "second"; }});
    EXPECT_EQ(node->Position(), Vec3(0, 9, 0));
    stage.StepSeconds(2);
    EXPECT_EQ(node->Position(), reached);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_EQ(completed, "second");
}

TEST(Tweens, EndWithTheirOwnerAndNeedNoLength) {
    Stage stage;
    const Handle<Node> node = Node::Create("Cat");
    bool completed = false;
    Tweens::MoveTo(node, Vec3(1), 1, {.onComplete = [&] { completed = true; }});
    float progress = 0;
    // With no length there is no fraction to work out: once the delay is over, the callback gets
    // 1.
    Tweens::Run(Owner::Forever(), 0, [&](float t) { progress = t; }, {.delay = 0.5F});

    stage.Step(5);
    EXPECT_EQ(progress, 0);
    node->Destroy();
    stage.StepSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(progress, 1);
}

TEST(Motion, MovesAboutWhereverTheNodeIsPutAndLeavesItThere) {
    Stage stage;
    const Handle<Node> node =
        stage.Build("{at: [5, 5], scale: 2, Motion: {bob: [0, 10, 0], period: 4, popIn: 0.5}}");
    stage.Step();
    EXPECT_LT(node->LocalScale().x, 1);
    stage.Step(29);
    // 30 frames are 1 second, a quarter of the period, where the bob is at its peak: 5 + 10 = 15.
    EXPECT_NEAR(node->AnchoredPosition().y, 15, 0.01);
    EXPECT_EQ(node->LocalScale(), Vec3(2));

    node->SetAnchoredPosition({100, 100});
    // The new place becomes the centre of the bob. At 3 seconds, three quarters of the period, it
    // is at its lowest: 100 - 10 = 90.
    stage.Step(60);
    EXPECT_NEAR(node->AnchoredPosition().y, 90, 0.01);
    node->SetActive(false);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(100, 100));
}

}  // namespace
}  // namespace qf
