/*
 * Pins down how single cats decide and move: energy, recovery, catnip, shooting, passing, support
 * runs, defending and the check for a free passing lane. Some tests call the helper classes
 * directly, while the others edit the team plans, call Start, place cats by hand and step a tick
 * or two. Plans have to be edited before Start, because that is where the match is built from
 * them. Several tests also count the random numbers drawn, since one draw more or less would shift
 * every later decision of a seeded match. Team 0 attacks towards negative y.
 */
#include <cmath>
#include <vector>

#include "match_engine/player/player_utils.h"
#include "tests/match_engine/match_fixture.h"

namespace qf {
namespace {

using Qen::PlayerAction;
using PlayerTest = MatchTest;

/// Fast enough to reach any point in one tick, so that a position shows where a cat meant to go.
void MakeInstant(SoccerTeamData& team) {
    for (PlayerEntry& player : team.players) {
        player.stats.walk = 2000;
    }
}

TEST(PlayerEnergy, LowEnergyWeakensTheCatButNotItsEquipment) {
    struct Case {
        uint32_t energy;
        double passing;
        double walk;
    };
    // Expected values leave out the equipment, which is added whole below. Passing keeps 75% at
    // energy 5 and 3, and 50% at 2, cut to whole numbers: 45 * 0.75 = 33.75 gives 33 and 22.5
    // gives 22. Walking is halved from 5 down and isn't cut.
    for (const Case& test :
         {Case{20, 45, 3}, Case{6, 45, 3}, Case{5, 33, 1.5}, Case{3, 33, 1.5}, Case{2, 22, 1.5}}) {
        const PlayerEnergy energy(test.energy, {.passing = 45, .walk = 3}, {.passing = 10, .walk = 1});
        EXPECT_EQ(energy.GetSkill(&PlayerStats::passing), test.passing + 10) << test.energy;
        EXPECT_EQ(energy.GetSpeed(&PlayerStats::walk), test.walk + 1) << test.energy;
    }
    // 75% of 3000 + 333 is 2499.75, which is cut to 2499.
    EXPECT_EQ(PlayerEnergy(1, {.stamina = 3000}, {.stamina = 333}).GetRestoreStamina(), 2499);
}

TEST(PlayerPreference, SharesAHundredOutByWeight) {
    const std::vector<double> even{1, 1, 1};
    // Three equal weights put the borders at 33.3 and 66.7, and the percentages sit on both sides
    // of each.
    for (const auto& [percent, index] : {std::pair{33, 0}, {34, 1}, {66, 1}, {67, 2}, {99, 2}}) {
        EXPECT_EQ(PlayerPreference::PickIndexFromWeights(even, percent), index) << percent;
    }
    // An entry without weight is passed over even at 0 percent, and when no entry has any weight
    // the result is -1, which callers must not use as an index.
    EXPECT_EQ(PlayerPreference::PickIndexFromWeights(std::vector<double>{0, 1}, 0), 1);
    EXPECT_EQ(PlayerPreference::PickIndexFromWeights(std::vector<double>{0, 0}, 0), -1);
    // The limit itself still fails: at a pass_risk of 100, 80 is refused and 81 accepted.
    EXPECT_FALSE(PlayerPreference({.pass_risk = 100}).CheckPassRisk(80));
    EXPECT_TRUE(PlayerPreference({.pass_risk = 100}).CheckPassRisk(81));
}

TEST_F(PlayerTest, RecoveryShortensAKnockByUpToHalf) {
    // The time is 80 * (1 - recovery / 200), with recovery capped at 100 but not at 0: 50 gives 60
    // ticks, 300 gives 40 just as 100 does, and -50 lengthens the knock to 100.
    for (const auto& [recovery, ticks] :
         {std::pair{0, 80u}, {50, 60u}, {100, 40u}, {300, 40u}, {-50, 100u}}) {
        home.players[KEEPER].stats.recovery = recovery;
        Start();
        Home(KEEPER).SetNeedToRecover(80, PlayerState::KNOCK, PlayerAction::KNOCK);
        EXPECT_EQ(Home(KEEPER).GetTimeToRecover(), ticks) << recovery;
    }
}

TEST_F(PlayerTest, ASpentCatDropsTheBallAndSleepsOnItsLastEnergy) {
    home.players[STRIKER].stats.stamina = 4;
    // Without recovery the sleep lasts its full 500 ticks, which the steps below count on.
    home.players[STRIKER].stats.recovery = 0;
    home.players[STRIKER].energy = 1;
    Start();
    Player& cat = Home(STRIKER);
    StopAllBut({&cat});

    Step(104 + 1);
    EXPECT_EQ(cat.GetPlayerState(), PlayerState::SLEEP);
    EXPECT_EQ(cat.GetTimeToRecover(), 500u);
    // The refill is already in place as the cat falls asleep: 75% of its 4 stamina.
    EXPECT_EQ(cat.GetStamina(), 3);
    EXPECT_EQ(TheBall().GetVelocity(), (Vector3{0, -2.8, 0}));

    Step(501);
    EXPECT_EQ(cat.GetPlayerState(), PlayerState::NORMAL);
    Step(2000);
    EXPECT_EQ(cat.GetPlayerState(), PlayerState::SLEEP);
    // The cat had one energy to spend, so falling asleep a second time leaves the count at 1.
    EXPECT_EQ(soccer->GetSoccerTeam(0).GetUsedEnergy()[STRIKER], 1u);
}

TEST_F(PlayerTest, CatnipDazesLuresOrIsIgnoredByDistance) {
    struct Case {
        double distance;
        PlayerState state;
        PlayerAction action;
    };
    for (const Case& test : {Case{25, PlayerState::DIZZY, PlayerAction::STAND},
                             Case{25.01, PlayerState::NORMAL, PlayerAction::WALK_TO},
                             Case{100, PlayerState::NORMAL, PlayerAction::WALK_TO},
                             Case{100.01, PlayerState::NORMAL, PlayerAction::STAND}}) {
        Start();
        // Placed on the keeper's own y, so the x given is the distance. Both borders, 25 and 100,
        // still belong to the nearer zone.
        soccer->GetCatnit(0) = {true, {test.distance, 405}};
        Step();
        EXPECT_EQ(Home(KEEPER).GetPlayerState(), test.state) << test.distance;
        EXPECT_EQ(Home(KEEPER).GetAction(), test.action) << test.distance;
    }
}

TEST_F(PlayerTest, AComposedShotGoesFarFromTheKeeper) {
    home.players[STRIKER].stats.composure = 100;
    home.players[STRIKER].stats.shoot_precision = 120;
    Start();
    GiveBall(Home(STRIKER), 45, -320);
    // The keeper stands on the negative side of the goal, so the shot should stay at x 45 and go
    // straight ahead, 10 in the first tick, instead of crossing towards him.
    Away(KEEPER).SetPosition(-20, -405);
    Step();

    EXPECT_EQ(TheBall().GetPosition(), (Vector3{45, -330}));
    EXPECT_EQ(TheBall().GetIntentShootPlayer(), &Home(STRIKER));
    EXPECT_EQ(events.shots, 1);
    EXPECT_EQ(CountDraws(), 2);
}

TEST_F(PlayerTest, APassGoesToTheFirstOpenCandidateOfItsSort) {
    struct Case {
        const char* sort;
        int receiver;
        Vector3 opponent{250, -400};
    };
    // The spots below give most sorts a different winner. Seen from the passer at (0, 160), the
    // striker is furthest forward, the right midfielder least far forward (20), the left
    // midfielder the nearest of those in front (85 away, against 201 for the right one), and the
    // left back the nearest of all (42), though behind.
    const Case cases[] = {
        {"frontmost", STRIKER},
        {"nextfront", RIGHT_MIDFIELD},
        {"nearestfront", LEFT_MIDFIELD},
        {"nearest", LEFT_BACK},
        {"preferzone", KEEPER},
        {"frontmost", LEFT_MIDFIELD, {10, 50}},   // On the edge of the lane to the striker.
        {"frontmost", LEFT_MIDFIELD, {0, -131}},  // Crowding the striker, who has walked to -101.5.
        {"frontmost", STRIKER, {0, -131.5}},
    };
    // A reference into the home plan, so the sort set in the loop reaches the match that the next
    // Start builds.
    PlayerEntry& passer = home.players[CENTRE_MIDFIELD];
    passer.with_ball.sort = "pass";
    passer.preferences.pass_risk = 100;
    passer.pass_ball.prefer_zone = {2};
    passer.pass_ball.wait_counter = 1;

    for (const Case& test : cases) {
        passer.pass_ball.sort = test.sort;
        Start();
        GiveBall(Home(CENTRE_MIDFIELD), 0, 160);
        Home(STRIKER).SetPosition(0, -100);
        Home(LEFT_MIDFIELD).SetPosition(-60, 100);
        Home(RIGHT_MIDFIELD).SetPosition(200, 140);
        Home(LEFT_BACK).SetPosition(-30, 190);
        for (Player* opponent : soccer->GetPlayers(1)) {
            opponent->SetPosition(test.opponent.x, test.opponent.y);
            // Holds the opponents on their spot for both steps; if they walked, the cases on the
            // edge would no longer test the edge.
            opponent->SetTimeToRecover(10);
        }

        Step();
        // A wait_counter of 1 costs one tick of standing before the pass is made.
        EXPECT_EQ(Home(CENTRE_MIDFIELD).GetAction(), PlayerAction::STAND);
        Step();
        EXPECT_EQ(TheBall().GetPassToPlayer(), &Home(test.receiver)) << test.sort << ' ' << test.opponent.y;
        EXPECT_EQ(CountDraws(), 4);
    }
}

TEST_F(PlayerTest, ATargetRunIsMirroredForTeamOneAndEndsInAPass) {
    // Plans are written from team 0's side, so for team 1 both signs flip and the target becomes
    // (85, -280). The 5 units from x 80 take 4 ticks at 1.25 each, and the pass starts in the
    // fifth.
    away.players[LEFT_BACK].with_ball = {"target", {-85, 280}};
    Start();
    GiveBall(Away(LEFT_BACK), 80, -280);
    Step(4);
    EXPECT_EQ(Away(LEFT_BACK).GetPosition(), (Vector3{85, -280}));
    Step();
    EXPECT_EQ(Away(LEFT_BACK).GetAction(), PlayerAction::PASSING);
}

TEST_F(PlayerTest, SupportStartsAfterThirtyTicksAndBreaksTiesTowardsGoal) {
    home.players[RIGHT_MIDFIELD].support_move = {.row = 3, .col = 3, .space = 30};
    home.players[RIGHT_MIDFIELD].attack_range_y = {180, 140};
    // With this speed the cat arrives within one tick, so its position after the step is the spot
    // it chose.
    MakeInstant(home);
    Start();
    StopAllBut({&Home(RIGHT_MIDFIELD)});
    Step(30);
    EXPECT_EQ(Home(RIGHT_MIDFIELD).GetPosition(), (Vector3{170, 150}));
    Step();
    // One space of 30 inwards from x 170, at the same y.
    EXPECT_EQ(Home(RIGHT_MIDFIELD).GetPosition(), (Vector3{140, 150}));
    EXPECT_EQ(CountDraws(), 1);
}

TEST_F(PlayerTest, TheSupportScoreKeepsItsLopsidedTerms) {
    Start();
    // The weights differ widely in size, so a term that is missing or has the wrong sign can be
    // told from the total. The expected sums stay written out for the same reason: a blocked lane,
    // for example, turns the 3 into 1, which is the 2 of easy_pass.
    const SupportPositionCalculator calculator(
        soccer->GetSoccerTeam(0).GetTeam(), Home(CENTRE_MIDFIELD),
        {.easy_pass = 2, .stay_wider = 10, .final_third = 100, .role_space = 0.5, .dist_multiply = 4});
    const auto score = [&](const Vector3& spot) {
        return calculator.CalculateSupportScorePos(TheBall(), spot, soccer->GetSoccerTeam(1).GetTeam(),
                                                   FinalThirdArea::CENTER);
    };
    EXPECT_EQ(score({100, 0}), 3 - 0.5 + 1);
    EXPECT_EQ(score({0, -100}), 1 - 0.5 + 1) << "the other striker blocks the lane";
    EXPECT_EQ(score({250, 100}), 3 - 0.5) << "the right wing isn't wide";
    EXPECT_EQ(score({-250, 100}), 3 - 10 - 0.5);
    EXPECT_EQ(score({50, 300}), 3 + 10 + 100 - 0.5) << "the final third is the team's own";
}

TEST_F(PlayerTest, DefendersChaseMarkOrHoldTheirLine) {
    MakeInstant(home);
    Start();
    GiveBall(Away(STRIKER), 100, 280);
    Away(CENTRE_MIDFIELD).SetPosition(0, 120);
    for (Player* opponent : soccer->GetPlayers(1)) {
        // The opponents must stay put, as the expected spots are worked out from where they stand
        // now.
        opponent->SetTimeToRecover(10);
    }
    Home(RIGHT_BACK).SetPosition(80, 330);
    Step();

    EXPECT_EQ(Home(RIGHT_BACK).GetPosition(), (Vector3{100, 280})) << "chases";
    // Team 0 defends the goal at positive y, so marking a cat at y 120 from 15 behind it means y
    // 135.
    EXPECT_EQ(Home(CENTRE_MIDFIELD).GetPosition(), (Vector3{0, 135})) << "marks from the goal's side";
    EXPECT_EQ(Home(STRIKER).GetPosition(), (Vector3{0, 210})) << "finds that cat already marked";
    EXPECT_EQ(Home(LEFT_MIDFIELD).GetPosition(), (Vector3{-90, 290}));
    EXPECT_EQ(Home(LEFT_BACK).GetPosition(), (Vector3{0, 370})) << "a line of two is off centre";
    EXPECT_EQ(Home(KEEPER).GetPosition(), (Vector3{56, 405}));
    EXPECT_EQ(CountDraws(), 0);
}

// Compares IsLaneFree, which looks at a whole team, with asking CanInterceptBall about each
// opponent in turn; the two must agree on random lanes.
TEST_F(PlayerTest, ALaneIsFreeExactlyWhenNoOpponentCanInterceptIt) {
    Start();
    const Qen::Team& opponent = soccer->GetSoccerTeam(1).GetTeam();
    // A generator of its own with a fixed seed, so a failing round, whose index is printed, comes
    // back on the next run.
    RandomGenerator random(5);
    const auto between = [&](double low, double high) { return low + (high - low) * random.Random(); };
    int blocked = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 from{between(-280, 280), between(-420, 420), 0};
        // Every tenth lane has no length, as when passer and receiver share a spot.
        const Vector3 to = i % 10 == 0 ? from : Vector3{between(-280, 280), between(-420, 420), 0};
        // Opponents near the lane, many of them about as far from it as the range reaches.
        const Vector3 lane = to - from;
        // The lower bound of 1 avoids dividing by zero for a lane without length.
        const double length = std::max(Length(lane), 1.0);
        const Vector3 across{-lane.y / length, lane.x / length, 0};
        bool canIntercept = false;
        for (Player* player : opponent.player) {
            const double range = Qen::Const::INTERCEPT_RANGE;
            const double side = random.Random() < 0.5 ? -1 : 1;
            // Half of the offsets fall within 1 of the range on either side, where a slight
            // difference between the two checks would show.
            const double offset =
                random.Random() < 0.5 ? between(-2 * range, 2 * range) : side * between(range - 1, range + 1);
            // Going from -0.1 to 1.1 also puts opponents a little beyond both ends of the lane.
            const Vector3 spot = from + lane * between(-0.1, 1.1) + across * offset;
            player->SetPosition(spot.x, spot.y);
            canIntercept = canIntercept ||
                           PlayerUtils::CanInterceptBall(player->GetPosition(), from, to, Squared(range));
        }
        blocked += canIntercept;
        ASSERT_EQ(PlayerUtils::IsLaneFree(opponent, from, to, Qen::Const::INTERCEPT_RANGE), !canIntercept)
            << i;
    }
    // Makes sure that the sample holds plenty of blocked lanes; if nearly all were free, agreement
    // would prove little.
    EXPECT_GT(blocked, 1000);
}

TEST_F(PlayerTest, AFrozenChaserStaysPut) {
    Start();
    // Item 7 takes the opponents' speed down to 0 for 200 ticks, so 10 steps stay well within it.
    // The striker still picks its mark, but can't move towards it.
    soccer->UseItem(0, 7);
    Step(10);
    EXPECT_EQ(Away(STRIKER).GetMarkPlayer(), &Home(STRIKER));
    EXPECT_EQ(Away(STRIKER).GetPosition(), Away(STRIKER).GetOriginPosition());
}

}  // namespace
}  // namespace qf
