/*
 * Records numbered frames into a highlight manager, saves goals and checks which frames each one
 * holds. Frames have to be added before the goal is saved, since a save takes what was recorded up
 * to then.
 */
#include <gtest/gtest.h>

#include "match/scene/highlight_manager.h"

namespace qf {
namespace {

// Both ends are included, so 301 to 400 makes 100 frames.
void Record(HighlightManager& goals, uint32_t from, uint32_t to) {
    for (uint32_t tick = from; tick <= to; ++tick) {
        RenderDisplay frame;
        frame.Tick = tick;
        goals.AddRenderDisplay(frame);
    }
}

// A goal keeps the last ticks before it, and none of those that the goal before it kept.
TEST(HighlightManager, EachGoalKeepsItsOwnLastTicks) {
    HighlightManager goals;
    Record(goals, 1, 300);
    goals.SaveCurrentRenderToHighlight(300, true);
    Record(goals, 301, 400);
    goals.SaveCurrentRenderToHighlight(400, false);

    ASSERT_EQ(goals.GetHighlightCount(), 2);
    const HighlightManager::Highlight& first = goals.GetHighlightList()[0];
    EXPECT_EQ(first.Tick, 300);
    EXPECT_TRUE(first.IsPlayerTeamScore);
    ASSERT_EQ(first.RenderDisplay.size(), HighlightManager::MAX_QUEUE);
    // Ticks 51 to 300 are 250 frames, the full queue; the 50 oldest were pushed out.
    EXPECT_EQ(first.RenderDisplay.front().Tick, 51);
    EXPECT_EQ(first.RenderDisplay.back().Tick, 300);

    const HighlightManager::Highlight& second = goals.GetHighlightList()[1];
    EXPECT_FALSE(second.IsPlayerTeamScore);
    ASSERT_EQ(second.RenderDisplay.size(), 100);
    EXPECT_EQ(second.RenderDisplay.front().Tick, 301);

    goals.Reset();
    EXPECT_EQ(goals.GetHighlightCount(), 0);
    Record(goals, 500, 500);
    goals.SaveCurrentRenderToHighlight(500, true);
    // After a reset the new goal holds tick 500 alone.
    EXPECT_EQ(goals.GetHighlightList().at(0).RenderDisplay.size(), 1);
}

}  // namespace
}  // namespace qf
