/*
 * Checks the mission window, from the arithmetic of its point track to its chests, tabs and claim
 * button. The fixture stores daily missions under index 0 and an empty weekly set under index 1
 * before it opens the window, which then draws from that data. Claims are followed through the
 * request recorder, and the layout is compared in screen coordinates at several sizes. The Thai
 * and Japanese fixtures change nothing but the language.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "lobby/missions/mission.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Tiers = std::vector<table::MissionReward>;
// The points are each tier's own share, not running totals: 10, 20 and 30 add up to the totals 10,
// 30 and 60.
const Tiers TIERS{{10, {}}, {20, {}}, {30, {}}};

// Every tier takes an equal part of the bar whatever its points. At 25 points the first third is
// full and 15 of the second tier's 20 are reached, so the fill is 1/3 + 0.75/3 = 0.583.
TEST(PointTrack, FillsEachTierInItsShare) {
    struct Case {
        uint32_t points;
        uint32_t claimed;
        float fill;
        uint32_t threshold;
        bool canClaim;
    };
    // The threshold is the total of the first unclaimed tier, so with one claimed it is 30: 25
    // points cannot claim and exactly 30 can. With all three claimed it stays at the last total,
    // 60, and nothing is left to claim.
    for (const Case& c :
         {Case{25, 0, 0.583F, 10, true}, Case{15, 0, 0.417F, 10, true}, Case{25, 1, 0.583F, 30, false},
          Case{30, 1, 0.667F, 30, true}, Case{60, 3, 1, 60, false}, Case{0, 0, 0, 10, false}}) {
        const PointProgress shown = GetPointProgress(TIERS, c.points, c.claimed);
        EXPECT_NEAR(shown.fill, c.fill, 0.001) << c.points << " points, " << c.claimed << " claimed";
        EXPECT_EQ(shown.threshold, c.threshold) << c.points;
        EXPECT_EQ(shown.canClaim, c.canClaim) << c.points << " points, " << c.claimed << " claimed";
        EXPECT_EQ(shown.totals, (std::vector<uint32_t>{10, 30, 60}));
    }
    // Three tiers of 2147483647 sum to 6442450941, beyond uint32_t, so the total has to stop at
    // UINT32_MAX instead of wrapping round to a small threshold.
    const PointProgress huge = GetPointProgress({{INT32_MAX, {}}, {INT32_MAX, {}}, {INT32_MAX, {}}}, 5, 0);
    EXPECT_EQ(huge.totals.back(), UINT32_MAX);
}

class MissionTest : public testing::Test {
protected:
    explicit MissionTest(Language language = Language::en) : stage(language) {}

    // Both mission sets must be stored before the scene is entered. The "gone" entry stands for a
    // mission the player's data still holds after it ended; it must get a row with a replacement
    // text and not be dropped.
    void Enter(uint32_t dailyPoints, uint32_t claimed) {
        UserData::MissionData::Details missions;
        missions.TryAdd("daily_login", {"daily_login", 1, 1});
        missions.TryAdd("daily_play_story", {"daily_play_story", 2, 3});
        missions.TryAdd("gone", {"gone", 0, 4});
        stage.game.userData.SetMissionData(0, {missions, dailyPoints, 100, claimed, 3600});
        stage.game.userData.SetMissionData(1, {{}, 0, 100, 0, 7200});
        stage.Enter(SceneLobby::OpenedUI::MISSION);
        stage.WaitFor<UIMission>();
        stage.Settle();
    }

    bool CanClaim() { return stage.Find("Claim")->GetComponent<Selectable>()->Interactable(); }

    LobbyStage stage;
    test::RequestRecorder requests;
};

TEST_F(MissionTest, TheDailyTabShowsItsMissionsAndItsChests) {
    Enter(45, 1);
    EXPECT_EQ(stage.FindAll("DailyList/Content/MissionRow(Clone)").size(), 3U);
    EXPECT_EQ(stage.TextOf("Track/Collected/Label"), "45/100");
    EXPECT_TRUE(stage.Shows("1/1"));
    EXPECT_TRUE(stage.Shows("A mission that has ended"));
    // With 45 points and one tier claimed, one more is reached: the button is active, a single
    // chest is marked and the tab's count is 1.
    EXPECT_TRUE(CanClaim());
    EXPECT_EQ(stage.Find("Chests")->ChildCount(), 5);
    EXPECT_EQ(stage.FindAll("Chests/Notify").size(), 1U);
    EXPECT_EQ(stage.TextOf("Tabs/Daily/Count"), "1");
    stage.Picture("daily");

    stage.Click("Claim");
    EXPECT_EQ(requests.Take(), (std::vector<test::RequestRecorder::Request>{{2300, 0}}));
    stage.Click("Chests/Chest(Clone)0");
    stage.WaitFor("ChestPreview");
    stage.Settle();
    stage.Picture("chest");
}

// A quick second press waits for the missions: the one claim takes every tier reached.
TEST_F(MissionTest, AClaimPressedTwiceAsksOnceUntilTheMissionsComeBack) {
    Enter(45, 0);
    stage.Click("Claim");
    stage.Click("Claim");
    stage.Step(2);
    EXPECT_EQ(requests.Take(), (std::vector<test::RequestRecorder::Request>{{2300, 0}}));
    EXPECT_FALSE(CanClaim());

    // The update event carries no data, so the new missions are stored before it is invoked. They
    // leave one reached tier unclaimed at 45 points; had everything been claimed, the button would
    // stay off and its release could not be seen.
    UserData::MissionData::Details missions;
    missions.TryAdd("daily_login", {"daily_login", 1, 1});
    stage.game.userData.SetMissionData(0, {missions, 45, 100, 1, 3600});
    stage.game.userData.InvokeOnUpdateMission();
    stage.Settle();
    EXPECT_TRUE(CanClaim());
}

TEST_F(MissionTest, TheWeeklyTabHasItsOwnTrack) {
    // Twenty points with the first tier claimed do not reach the second. The weekly tab has no
    // points at all, so a click on its Claim must send nothing.
    Enter(20, 1);
    EXPECT_FALSE(CanClaim());
    stage.Click("Tabs/Weekly");
    stage.Settle();
    EXPECT_FALSE(stage.Find("DailyList"));
    EXPECT_TRUE(stage.Find("WeeklyList"));
    EXPECT_EQ(stage.TextOf("Track/Collected/Label"), "0/100");
    stage.Click("Claim");
    stage.Step(2);
    EXPECT_TRUE(requests.Take().empty());
}

TEST_F(MissionTest, EachChestAndItsPointsStandOverTheTickOfItsTierAtEveryShape) {
    // The horizontal centre on screen, which lets nodes of different widths and parents be
    // compared.
    const auto middle = [](const Handle<Node>& node) {
        const Rect bounds = ScreenBounds(*node);
        return (bounds.min.x + bounds.Max().x) / 2;
    };
    bool entered = false;
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{800, 600}, Vec2i{1560, 720}}) {
        stage.Resize(size);
        // The window is opened once, at the first size; the later sizes resize it while open, so
        // its layout has to follow without being rebuilt.
        if (!entered) {
            Enter(100, 0);
            entered = true;
        }
        stage.Settle();
        const std::vector<Handle<Node>> ticks = stage.FindAll("Track/Ticks/Tick");
        const std::vector<Handle<Node>> chests = stage.FindAll("Track/Chests/Box");
        const std::vector<Handle<Node>> points = stage.FindAll("Track/Points/Condition/Label");
        ASSERT_EQ(ticks.size(), 5U);
        ASSERT_EQ(chests.size(), ticks.size());
        ASSERT_EQ(points.size(), ticks.size());
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_NEAR(middle(chests[i]), middle(ticks[i]), 1) << size.x << "x" << size.y << " chest " << i;
            EXPECT_NEAR(middle(points[i]), middle(ticks[i]), 1) << size.x << "x" << size.y << " points " << i;
        }
        const std::vector<Handle<Node>> marks = stage.FindAll("Chests/Notify");
        ASSERT_EQ(marks.size(), ticks.size()) << "every tier is reached";
        // All five tiers are reached at 100 points, so the last chest carries its mark too, and
        // that mark must end before the claim button begins.
        EXPECT_LT(ScreenBounds(*marks.back()).Max().x, ScreenBounds(*stage.Find("Claim")).min.x)
            << size.x << "x" << size.y;
        stage.Picture(std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

class MissionInThai : public MissionTest {
protected:
    MissionInThai() : MissionTest(Language::th) {}
};

class MissionInJapanese : public MissionTest {
protected:
    MissionInJapanese() : MissionTest(Language::ja) {}
};

TEST_F(MissionInThai, LooksRight) {
    Enter(45, 1);
    stage.Picture("daily");
}

TEST_F(MissionInJapanese, LooksRight) {
    Enter(45, 1);
    stage.Picture("daily");
}

}  // namespace
}  // namespace qf
