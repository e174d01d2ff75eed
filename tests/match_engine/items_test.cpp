/*
 * Checks what items do to a running match: which team's cats change, for how long, and what gets
 * reported and displayed. The tests stage a situation through the fixture, call Use, and then
 * Step, because an item takes effect only once the match simulates its next tick. The reports
 * gather in two lists that belong to the fixture, so they carry over when a test starts several
 * matches. A lasting item used at tick t for d ticks still works after d steps; one more step ends
 * it and reports t + d.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "match_engine/items/item_collections.h"
#include "tests/match_engine/match_fixture.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum ItemId {
    OFFENSIVE_BOOST = 1,
    WAKE_UP = 8,
    FLING = 9,
    STICKY = 11,
    SHRINK = 12,
    GIANT = 13,
    TELEPORT = 14,
    CATNIP = 16
};

class ItemTest : public MatchTest {
protected:
    void Use(int team, int id) {
        // A refused item calls neither callback, so both lists staying empty is how a test
        // recognises a refusal.
        soccer->UseItem(
            team, id, [this](uint32_t, uint32_t duration) { durations.push_back(duration); },
            [this](uint32_t tick) { endTicks.push_back(tick); });
    }

    ItemEffectDisplay ShownFor(int team) { return soccer->GetMatchDisplay().itemDisplay[team]; }

    std::vector<uint32_t> durations;
    std::vector<uint32_t> endTicks;
};

using Stats = std::array<double, 10>;

// The order here has to match the rows of expected values in the buff test: the last two entries
// are the speeds for GetSpeed(false) and GetSpeed(true), and swapping them would still compile.
Stats StatsOf(const Player& player) {
    return {player.GetDribbleStat(),  player.GetFinishing(), player.GetFirstTouch(), player.GetPassing(),
            player.GetIntercepting(), player.GetMarking(),   player.GetSaving(),     player.GetTackling(),
            player.GetSpeed(false),   player.GetSpeed(true)};
}

TEST_F(ItemTest, BuffsChangeOneTeamForTheirDuration) {
    struct Case {
        int id;
        // Team 1 uses the item in each case, so 1 means that it helps its own cats and 0 that it
        // hampers the opponents.
        int affectedTeam;
        uint32_t ticks;
        Stats stats;
    };
    const Stats plain{100, 100, 100, 100, 100, 100, 100, 100, 1.5, 1.25};
    const Case cases[] = {
        {1, 1, 600, {150, 150, 150, 150, 100, 100, 100, 100, 1.5, 1.25}},
        {2, 1, 600, {100, 100, 100, 100, 150, 150, 150, 150, 1.5, 1.25}},
        {3, 0, 600, {50, 50, 50, 50, 100, 100, 100, 100, 1.5, 1.25}},
        {4, 0, 600, {100, 100, 100, 100, 50, 50, 50, 50, 1.5, 1.25}},
        {5, 1, 400, {100, 100, 100, 100, 100, 100, 100, 100, 2, 1.75}},
        {6, 0, 400, {100, 100, 100, 100, 100, 100, 100, 100, 1, 0.75}},
        {7, 0, 200, {100, 100, 100, 100, 100, 100, 100, 100, 0, 0}},
        {10, 1, 600, {100, 100, 100, 150, 100, 100, 100, 100, 1.5, 1.75}},
        {11, 1, 600, {100, 100, 100, 100, 100, 100, 200, 100, 1.5, 1.25}},
        {15, 0, 600, {100, 100, 100, 50, 100, 100, 100, 100, 1.5, 0.75}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.id);
        // A new match for each case keeps the previous item's buff out of this one's numbers.
        Start();
        StopAllBut();
        Use(1, test.id);
        Step(test.ticks);

        const Player& affected = *soccer->GetPlayers(test.affectedTeam)[STRIKER];
        const ItemEffectDisplay shown = ShownFor(1);
        EXPECT_EQ(StatsOf(affected), test.stats);
        // The same slot in the other team has to keep its plain values, which catches a buff
        // applied to both sides.
        EXPECT_EQ(StatsOf(*soccer->GetPlayers(OtherTeam(test.affectedTeam))[STRIKER]), plain);
        EXPECT_EQ((test.affectedTeam == 0 ? shown.playerTeam1 : shown.playerTeam2).size(),
                  test.id == STICKY ? 1u : 7u);

        Step();
        EXPECT_EQ(StatsOf(affected), plain);
        // Only the newest entry belongs to this case, since the lists still hold those of the
        // cases before.
        EXPECT_EQ(durations.back(), test.ticks);
        EXPECT_EQ(endTicks.back(), test.ticks);
    }
}

TEST_F(ItemTest, BuffsStackButOnlyOneUseWaitsAtATime) {
    Start();
    Use(0, OFFENSIVE_BOOST);
    // Falls in the same tick as the use before it and is lost: passing rises from 100 to 150, not
    // to 200.
    Use(0, OFFENSIVE_BOOST);
    Step();
    EXPECT_EQ(Home(STRIKER).GetPassing(), 150);

    // The first use has been taken up by now, so this one is accepted and adds to it: 100 + 50 +
    // 50 = 200.
    Use(0, OFFENSIVE_BOOST);
    soccer->GetSoccerTeam(0).AddBuff({.ExpiredTick = 9, .Params = {.shoot_precision = 50}});
    Step();
    EXPECT_EQ(Home(STRIKER).GetPassing(), 200);
    EXPECT_EQ(Home(STRIKER).GetShootPrecision(), 50) << "is not among the stats that items change";
}

TEST_F(ItemTest, UnusableItemsReportNothing) {
    Start();
    for (const auto& [team, id] :
         {std::pair<int, int>{0, FLING}, {0, TELEPORT}, {0, 17}, {2, OFFENSIVE_BOOST}}) {
        Use(team, id);
        Step();
    }
    // Back before the kick-off, even an item that works during play is refused.
    soccer->PrepareStart(0);
    Use(0, CATNIP);
    Step();
    EXPECT_THAT(durations, IsEmpty());
    EXPECT_THAT(endTicks, IsEmpty());
    EXPECT_THROW(ItemCollections::GetItem(17), std::out_of_range);
}

TEST_F(ItemTest, WakeUpShowsOnTheSleepersAndFadesInTwoSteps) {
    Start();
    Home(LEFT_BACK).SetNeedToRecover(500, PlayerState::SLEEP, Qen::PlayerAction::SLEEP);
    Home(RIGHT_BACK).SetNeedToRecover(80, PlayerState::KNOCK, Qen::PlayerAction::KNOCK);
    Use(0, WAKE_UP);
    Step();
    EXPECT_EQ(Home(LEFT_BACK).GetPlayerState(), PlayerState::NORMAL);
    EXPECT_TRUE(Home(RIGHT_BACK).IsRecover());
    EXPECT_THAT(endTicks, ElementsAre(0));
    EXPECT_EQ(ShownFor(0).itemId, WAKE_UP);

    // The item's id goes one tick before the list of woken cats does, hence the two separate
    // steps.
    Step();
    EXPECT_EQ(ShownFor(0).itemId, 0);
    EXPECT_THAT(ShownFor(0).playerTeam1, ElementsAre(LEFT_BACK));
    Step();
    EXPECT_THAT(ShownFor(0).playerTeam1, IsEmpty());
}

TEST_F(ItemTest, FlingLoftsTheBallAwayFromADazedHolder) {
    Start();
    Use(1, FLING);
    Step();
    EXPECT_EQ(Home(STRIKER).GetPlayerState(), PlayerState::DIZZY);
    EXPECT_NEAR(TheBall().GetPosition().z, 7.071, 0.001);
    EXPECT_EQ(TheBall().GetLastPlayer(), nullptr);
    EXPECT_EQ(CountDraws(), 1);
}

TEST_F(ItemTest, TeleportLeavesTheBallBehind) {
    Start();
    Use(1, TELEPORT);
    Step();
    // Replays the match's generator from the same seed. Braces evaluate from left to right, so the
    // first draw gives x and the second y; with 0.7596 drawn first, x is 280 - 560 * 0.7596, about
    // -145.4.
    RandomGenerator draws(options.randomSeed);
    EXPECT_EQ(Home(STRIKER).GetPosition(), (Vector3{280 - 560 * draws.Random(), 420 - 840 * draws.Random()}));
    EXPECT_EQ(Home(STRIKER).GetPlayerState(), PlayerState::DIZZY);
    EXPECT_EQ(TheBall().GetPosition(), Vector3{});
    EXPECT_TRUE(TheBall().IsStop());
}

TEST_F(ItemTest, AShrunkGoalKeepsOutAShotAlreadyOnItsWay) {
    Start();
    StopAllBut();
    GiveBall(Home(STRIKER), 50, -350);
    TheBall().Kick({0, -1, 0}, 10);
    Step();
    // Used at tick 1, with the ball already rolling, so the smaller goal must count for a shot
    // taken before it. The 600 steps that follow run ticks 1 to 600, and the effect ends in tick
    // 601.
    Use(1, SHRINK);
    Step(600);
    EXPECT_EQ(soccer->GetScoreline(), ScoreLine{});
    EXPECT_EQ(soccer->GetMatchDisplay().GoalTwoScale, 0.75);

    Use(1, GIANT);
    Step();
    EXPECT_EQ(soccer->GetMatchDisplay().GoalTwoScale, 1);
    EXPECT_EQ(soccer->GetMatchDisplay().GoalOneScale, 1.5);
    EXPECT_THAT(endTicks, ElementsAre(601));
}

TEST_F(ItemTest, CatnipLandsUnderAFallingBallForTheOtherTeam) {
    Start();
    StopAllBut();
    // Kicked straight up, the ball comes down where it started, so the catnip is expected at the
    // origin.
    TheBall().Kick({0, 0, 1}, 4);
    Step(10);
    Use(0, CATNIP);
    Step();
    // The index names the team whose cats the catnip affects, not the team that used it.
    EXPECT_FALSE(soccer->GetCatnit(0).IsEnabled);
    EXPECT_TRUE(soccer->GetCatnit(1).IsEnabled);
    EXPECT_EQ(soccer->GetCatnit(1).Position, Vector3{});

    // Working out a falling ball's path again must end, too.
    Use(0, GIANT);
    Step(600);
    EXPECT_FALSE(soccer->GetCatnit(1).IsEnabled);
    EXPECT_TRUE(TheBall().IsStop());
}

}  // namespace
}  // namespace qf
