/*
 * Follows a match as a whole: kick-off, goals, the end of the half, scheduled actions, changes of
 * plan and refused requests. Time advances only through Step or Simulation, and after a goal the
 * clock stands still until PrepareStart and StartGame are called in that order. Changes of plan
 * during play wait for the next tick, so those tests look both before and after a step. The last
 * two tests play whole random halves, first to see that they end and then to compare them with
 * recorded hashes.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/match_engine/match_fixture.h"
#include "tests/match_engine/support/played_half.h"

namespace qf {
namespace {

using testing::ElementsAre;

class SoccerTest : public MatchTest {
protected:
    /// The player rolls the ball into a goal in the next tick, without having shot.
    void RollIntoGoal(Player& player, int goal) {
        // Goal 0 lies at positive y and goal 1 at negative y. From 415, a speed of 8 carries the
        // ball beyond 420 in one tick.
        const double side = goal == 0 ? 1 : -1;
        StopAllBut();
        GiveBall(player, 0, 415 * side);
        TheBall().Kick({0, side, 0}, 8);
    }
};

TEST_F(SoccerTest, StartsLinedUpForTheKickOff) {
    const Soccer resumed(home, away, {.startTeam = 1, .tick = 4000, .team0Score = 3, .team1Score = 2},
                         nullptr);
    const MatchDisplayData display = resumed.GetMatchDisplay();
    EXPECT_EQ(display.State, SoccerState::PREPARE_START);
    EXPECT_EQ(display.Tick, 4000u);
    EXPECT_EQ(display.Scoreline, (ScoreLine{3, 2}));
    EXPECT_EQ(display.CelebrateTeam, -1);
    EXPECT_EQ(display.Scorer, (PlayerIdentity{1, 6}));
    EXPECT_EQ(display.ballDisplay.teamOwner, 1);
    // Counts from 1, unlike the slots: the cat in slot 6 wears number 7.
    EXPECT_EQ(display.ballDisplay.playerOwner, 7);
    EXPECT_EQ(display.teamDisplayTwo[STRIKER].target, Vector3{});
    // Team 1's spots are the plan's with both signs flipped.
    EXPECT_EQ(display.teamDisplayTwo[LEFT_BACK].target, (Vector3{80, -280}));
    EXPECT_EQ(display.teamDisplayOne[LEFT_BACK].stamina, 3750 + 100);
}

TEST_F(SoccerTest, AGoalStopsEverythingButTheBall) {
    Start();
    RollIntoGoal(Home(STRIKER), 1);
    Step();
    EXPECT_EQ(soccer->GetScoreline(), (ScoreLine{1, 0}));
    EXPECT_EQ(soccer->GetCelebrateTeam(), 0);
    // The striker never shot, but scoring counts as a shot and as one on target.
    EXPECT_EQ(events.shots, 1);
    EXPECT_EQ(events.shotsOnTarget, 1);

    const Vector3 ballAtGoal = soccer->GetBallPosition();
    Step(100);
    EXPECT_NE(soccer->GetBallPosition(), ballAtGoal);
    // The ball rolls on during the celebration while the tick stays at 1, so celebrating takes no
    // time from the half.
    EXPECT_EQ(soccer->GetTick(), 1u);
    EXPECT_EQ(soccer->GetScoreline(), (ScoreLine{1, 0}));

    soccer->PrepareStart(1);
    soccer->StartGame();
    EXPECT_EQ(TheBall().GetWithPlayer(), &Away(STRIKER));
    EXPECT_EQ(Home(STRIKER).GetPosition(), Home(STRIKER).GetOriginPosition());
    EXPECT_EQ(soccer->GetTeamScored(), -1);
}

TEST_F(SoccerTest, AnOwnGoalInTheLastTickCountsAndEndsTheHalf) {
    // One tick before the end of the half, so the goal and the end fall together.
    options.tick = 5999;
    Start();
    RollIntoGoal(Home(RIGHT_BACK), 0);
    PlayerIdentity reported;
    soccer->Simulation([&](int team, int playerID) { reported = {team, playerID}; });

    // The callback names the team that gets the goal, while the display's Scorer names the team
    // the cat plays for. In an own goal the two differ, and no shot is counted.
    EXPECT_EQ(reported, (PlayerIdentity{1, RIGHT_BACK}));
    EXPECT_EQ(soccer->GetMatchDisplay().Scorer, (PlayerIdentity{0, RIGHT_BACK}));
    EXPECT_EQ(soccer->GetCelebrateTeam(), 1);
    EXPECT_EQ(events.shots + events.shotsOnTarget, 0);
    soccer->PrepareStart(0);
    soccer->StartGame();
    // Preparing another kick-off doesn't reopen a half whose time is up.
    EXPECT_EQ(soccer->GetSoccerTimer().state, SoccerState::END);
}

TEST_F(SoccerTest, ScheduledActionsRunInTheOrderAdded) {
    Start();
    std::string ran;
    soccer->AddActionAtTick(1, [&](Soccer& match) {
        ran += 'a';
        // Added while tick 1 is running, this still runs in that tick, behind those already
        // waiting, hence 'c' after 'b'. The action for tick 0 comes too late and doesn't run.
        match.AddActionAtTick(1, [&](Soccer&) { ran += 'c'; });
        match.AddActionAtTick(0, [&](Soccer&) { ran += '!'; });
    });
    soccer->AddActionAtTick(1, [&](Soccer&) { ran += 'b'; });
    Step();
    EXPECT_EQ(ran, "");
    Step(2);
    EXPECT_EQ(ran, "abc");
}

TEST_F(SoccerTest, APlanChangeMovesCatsWithTheirEnergyAndEquipment) {
    home.players[RIGHT_MIDFIELD].energy = 4;
    home.players[RIGHT_MIDFIELD].equipmentStats.passing = 7;
    Start();
    StopAllBut();
    SoccerTeamData plan = CreateSampleTeam();
    // Entry i names the slot from which slot i gets its cat, so the last two cats swap places.
    soccer->ChangeTeamPlan(0, plan, {0, 1, 2, 3, 4, 6, 5});
    // Edited after the first call, so these values must not reach team 0, and the 3850 stamina
    // below shows that they don't.
    plan.players[STRIKER].stats.passing = 200;
    plan.players[STRIKER].stats.stamina = 1;
    soccer->ChangeTeamPlan(1, plan, {});
    // Still the old cat, as the change waits for the next tick.
    EXPECT_EQ(Home(STRIKER).GetNumber(), 7);

    Step();
    EXPECT_EQ(Home(STRIKER).GetNumber(), 6);
    EXPECT_EQ(Home(STRIKER).GetRole(), Role::ST);
    // The cat takes over the striker's role but stays where it stood as right midfielder, rather
    // than jumping to the new place.
    EXPECT_EQ(Home(STRIKER).GetPosition(), (Vector3{170, 150}));
    // Energy 4 leaves 75% of the skill, and the 7 from the equipment that moved along is added
    // whole.
    EXPECT_EQ(Home(STRIKER).GetPassing(), 200 * 0.75 + 7);
    EXPECT_EQ(Home(STRIKER).GetStamina(), 3850);
    EXPECT_EQ(Away(STRIKER).GetPassing(), 100);
}

TEST_F(SoccerTest, APlanChangeBeforeTheKickOffRegroupsTheLinesAtOnce) {
    Soccer waiting(home, away, options, nullptr);
    for (const int slot : {LEFT_MIDFIELD, CENTRE_MIDFIELD, RIGHT_MIDFIELD}) {
        away.players[slot].role = "CB";
    }
    waiting.ChangeTeamPlan(1, away, {});

    // No step comes before this, because the plan applies at once while the match waits for its
    // kick-off.
    const Qen::Team& team = waiting.GetSoccerTeam(1).GetTeam();
    const LineUnitPlayer& back = team.linePlayer[static_cast<size_t>(LineUnit::DEF)];
    EXPECT_THAT(team.teamUnit, ElementsAre(LineUnit::FW, LineUnit::DEF));
    EXPECT_EQ(back.order, 1);
    // Sorted across the pitch and not by slot, with the former midfielders taking their places
    // between and outside the two backs.
    EXPECT_THAT(back.player,
                ElementsAre(team.player[LEFT_MIDFIELD], team.player[LEFT_BACK], team.player[CENTRE_MIDFIELD],
                            team.player[RIGHT_BACK], team.player[RIGHT_MIDFIELD]));
}

TEST_F(SoccerTest, FaultyRequestsAreRefusedBeforeAnythingChanges) {
    Start();
    SoccerTeamData plan = home;
    // Marks the plan, so that the check at the end would notice if any part of a refused request
    // got through.
    plan.formation = "other";
    // The first order names a cat twice, and the next one a slot that doesn't exist.
    EXPECT_THROW(soccer->ChangeTeamPlan(0, plan, {0, 1, 2, 3, 4, 5, 5}), std::invalid_argument);
    EXPECT_THROW(soccer->ChangeTeamPlan(0, plan, {0, 1, 2, 3, 4, 5, 7}), std::invalid_argument);
    EXPECT_THROW(soccer->ChangeTeamPlan(2, plan, {}), std::out_of_range);
    plan.players.pop_back();
    EXPECT_THROW(soccer->ChangeTeamPlan(0, plan, {}), std::invalid_argument);
    EXPECT_THROW(Soccer(home, plan, options, nullptr), std::invalid_argument);
    EXPECT_THROW(soccer->GetGoal(2), std::out_of_range);

    // An accepted change would only show after a tick, so checking without this step would prove
    // nothing.
    Step();
    EXPECT_EQ(soccer->GetSoccerTeam(0).GetTeamFormation(), home.formation);
}

TEST_F(SoccerTest, RandomHalvesAllEnd) {
    for (uint32_t seed = 100; seed < 140; ++seed) {
        EXPECT_NO_THROW(HashRandomHalf(seed)) << seed;
    }
}

// A change here means that a seed no longer gives the half it gave. Build `match_hashes` for new values.
TEST_F(SoccerTest, SeedsGiveTheHalvesTheyAlwaysGave) {
    // The index is the seed. Seeds 0 to 5 cover each pairing of sample and random teams, as
    // HashRandomHalf picks them by the remainders of 2 and 3.
    const std::vector<uint64_t> hashes{0xde092baa866fb58c, 0xfb48919e5995298b, 0xe58e7c7f7224c382,
                                       0x7616d5d30fccc0a6, 0x3f4238c9fbbd8f35, 0x2ddda2c55729b1f7};
    for (uint32_t seed = 0; seed < hashes.size(); ++seed) {
        EXPECT_EQ(HashRandomHalf(seed), hashes[seed]) << seed;
    }
}

}  // namespace
}  // namespace qf
