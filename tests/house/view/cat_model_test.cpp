/*
 * Runs single cats on a bare stage, without a house, and follows them through the states wait,
 * idle, move and pick. The fixture counts two callbacks, one for a wanted step to a neighbouring
 * cell and one for a drop. Times are tested from both sides: the stage stops shortly before a
 * change is due, checks, and then steps just past it.
 */
#include <gmock/gmock.h>

#include "house/cat_model.h"
#include "tests/support/stage.h"

namespace qf::test {
namespace {

using State = CatModel::State;

class CatModelTest : public testing::Test {
protected:
    Handle<CatModel> MakeCat(bool autoPlay) {
        const Handle<Node> node = stage.Build("children: [{name: Shadow}]");
        const Handle<CatModel> cat = node->AddComponent<CatModel>();
        cat->Setup({.CatId = 1,
                    .IsAutoPlay = autoPlay,
                    .OnCatMoveAdjacent = [this] { ++steps; },
                    .OnDropCat = [this](uint64_t) { ++drops; }});
        return cat;
    }

    Stage stage;
    int steps = 0;
    int drops = 0;
};

TEST_F(CatModelTest, WithoutAutoPlayItWaitsItsFirstTwoSecondsThenIdles) {
    const Handle<CatModel> cat = MakeCat(false);
    EXPECT_EQ(cat->GetState(), State::WAIT);
    stage.StepSeconds(1.8F);
    EXPECT_EQ(cat->GetState(), State::WAIT);
    // 1.8 and 0.4 seconds make 2.2, so the change falls between the two checks, around the
    // two-second mark.
    stage.StepSeconds(0.4F);
    EXPECT_EQ(cat->GetState(), State::IDLE);
    EXPECT_GE(cat->GetWaitTime(), 3);
    EXPECT_LE(cat->GetWaitTime(), 8);
    stage.StepUntil([&] { return steps == 1; }, 9);
    EXPECT_EQ(cat->GetState(), State::WAIT);
}

TEST_F(CatModelTest, IdlesLastThreeToEightSeconds) {
    const Handle<CatModel> cat = MakeCat(true);
    // Each reset starts a new idle, and forty of them test the bounds 3 and 8, both of which are
    // allowed.
    for (int round = 0; round < 40; ++round) {
        cat->ResetAnimation();
        EXPECT_EQ(cat->GetState(), State::IDLE);
        EXPECT_GE(cat->GetWaitTime(), 3);
        EXPECT_LE(cat->GetWaitTime(), 8);
    }
}

TEST_F(CatModelTest, WalksInItsTimeAndStopsWhenPickedUp) {
    const Handle<CatModel> cat = MakeCat(true);
    Node& node = cat->GetNode();
    const Vec3 start = node.Position();
    cat->SetMoveTarget(start);  // nowhere to go: done at once, nothing changes
    EXPECT_EQ(cat->GetState(), State::IDLE);

    cat->SetMoveTarget(start + Vec3(1, 0, 0));
    EXPECT_EQ(cat->GetState(), State::MOVE);
    stage.StepSeconds(1);
    // The cat covers about 0.5 in one second, so the whole way of 1 would take about two. It is
    // picked up halfway.
    EXPECT_NEAR(node.Position().x, start.x + 0.5F, 0.1F);
    cat->OnSelectObject();
    EXPECT_EQ(cat->GetState(), State::PICK);
    EXPECT_FLOAT_EQ(node.Position().y, 0.5F);
    const Vec3 held = node.Position();
    // One second of walking and these 1.5 are more than the walk needed, so a move that was still
    // running would show in the position.
    stage.StepSeconds(1.5F);
    EXPECT_EQ(node.Position(), held);
    cat->OnDeselectObject();
    // Letting go reports the drop once and starts the same two-second wait that a new cat has.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(cat->GetState(), State::WAIT);
    stage.StepSeconds(1.8F);
    EXPECT_EQ(cat->GetState(), State::WAIT);
    stage.StepSeconds(0.4F);
    EXPECT_EQ(cat->GetState(), State::IDLE);
}

TEST_F(CatModelTest, APlayingCatCannotBePickedAndFinishesInItsTime) {
    const Handle<CatModel> cat = MakeCat(true);
    int finished = 0;
    // The 3 is the playing time in seconds: nothing has finished after 2.9, and the callback has
    // run once after 3.1.
    cat->SetPlayFurniture(16, 3, [&] { ++finished; });
    EXPECT_FALSE(cat->IsSelectable());
    stage.StepSeconds(2.9F);
    EXPECT_EQ(finished, 0);
    stage.StepSeconds(0.2F);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cat->GetState(), State::WAIT);
    EXPECT_TRUE(cat->IsSelectable());
}

}  // namespace
}  // namespace qf::test
