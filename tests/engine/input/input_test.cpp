/*
 * Feeds raw pointer and key events to InputFeed and checks what Input shows frame by frame. Events
 * queue up until BeginFrame takes them over, so a test first feeds, then calls NextFrame, then
 * reads. Input and InputFeed are reached through static calls, so what one test feeds is not held
 * by its fixture, and the run is ended after each test.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/run_state.h"
#include "engine/input/input_feed.h"

namespace qf {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    void TearDown() override { EndRun(); }

    // Starts a frame and returns the phases in the order of Input::Touches(). Tests that only need
    // time to pass ignore the result.
    static std::vector<TouchPhase> NextFrame() {
        InputFeed::BeginFrame();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }
};

// Four events arrive before the first frame, yet each phase gets a frame of its own. The first
// still shows the position of the press, and the two moves merge into one delta of 40 - 10 = 30.
TEST_F(InputTest, AFlickBetweenTwoFramesShowsEveryPhase) {
    InputFeed::PointerDown(Touch::MOUSE, {10, 10});
    InputFeed::PointerMove(Touch::MOUSE, {20, 10});
    InputFeed::PointerMove(Touch::MOUSE, {40, 10});
    InputFeed::PointerUp(Touch::MOUSE, {40, 10});

    EXPECT_THAT(NextFrame(), ElementsAre(Began));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
    EXPECT_THAT(NextFrame(), ElementsAre(Moved));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(30, 0));
    EXPECT_THAT(NextFrame(), ElementsAre(Ended));
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(InputTest, HoveringIsNoTouchAndFingersAreKeptApart) {
    InputFeed::PointerMove(Touch::MOUSE, {5, 6});
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));

    InputFeed::PointerDown(1, {10, 10});
    NextFrame();
    InputFeed::PointerDown(2, {90, 90});
    // The first finger has not moved since its Began frame, so it counts as Stationary while the
    // second begins.
    EXPECT_THAT(NextFrame(), ElementsAre(Stationary, Began));
    InputFeed::CancelPointers();
    EXPECT_THAT(NextFrame(), ElementsAre(Cancelled, Cancelled));
}

TEST_F(InputTest, TheMouseOtherButtonsAreNoTouches) {
    InputFeed::PointerDown(Touch::MOUSE_RIGHT, {10, 10});
    InputFeed::PointerDown(Touch::MOUSE_MIDDLE, {10, 10});
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_FALSE(Input::IsPointerHeld());
    ASSERT_EQ(Input::OtherButtons().size(), 2U);
    EXPECT_EQ(Input::OtherButtons()[0].Button(), PointerButton::Right);
    EXPECT_EQ(Input::OtherButtons()[1].Button(), PointerButton::Middle);

    InputFeed::PointerUp(Touch::MOUSE_RIGHT, {12, 10});
    NextFrame();
    EXPECT_EQ(Input::OtherButtons()[0].phase, Ended);
    EXPECT_EQ(Input::OtherButtons()[0].position, Vec2(12, 10));
    InputFeed::CancelPointers();
    NextFrame();
    // The right button ended one frame earlier and has left the list, so the cancel reaches just
    // the middle button.
    ASSERT_EQ(Input::OtherButtons().size(), 1U);
    EXPECT_EQ(Input::OtherButtons()[0].phase, Cancelled);
    NextFrame();
    EXPECT_THAT(Input::OtherButtons(), IsEmpty());
}

// No release is fed here: the press runs out by itself when the next frame begins.
TEST_F(InputTest, KeysLastOneFrame) {
    InputFeed::Press(Key::Return);
    NextFrame();
    EXPECT_TRUE(Input::WentDown(Key::Return));
    NextFrame();
    EXPECT_FALSE(Input::WentDown(Key::Return));
}

}  // namespace
}  // namespace qf
