/*
 * Checks how duels between players are decided and what they do to the ball and the players. Start
 * sets up a match whose first random draw is known, about 75.96, and the tests choose stats so
 * that a rate falls on the wanted side of it. Some tests hand their bids straight to
 * ResolveTakenBall or PlayerChallenge, others stage the ball and let Step find them. CountDraws is
 * checked along with the outcome, because an extra or a missing draw would shift the later random
 * results.
 */
#include <gmock/gmock.h>

#include <string>

#include "tests/match_engine/match_fixture.h"

namespace qf {
namespace {

using Qen::PlayerAction;

class ContestTest : public MatchTest {
protected:
    /// The home striker's pass is about to reach the centre midfielder.
    void StagePass() {
        // The ball is moved on by one tick before the midfielder is placed at (0, 7), just beyond
        // the reach of a kick of 6, so the next tick brings the two together.
        TheBall().Kick({0, 1, 0}, 6);
        TheBall().SetPassToPlayer(&Home(CENTRE_MIDFIELD));
        TheBall().Update();
        Home(CENTRE_MIDFIELD).SetPosition(0, 7);
    }

    /// The home striker's shot crosses the line in the next tick, that far from the keeper.
    void StageShot(double offset) {
        // Everybody except the keeper is stopped, so nobody else can get to the ball. From y =
        // -412 a speed of 10 carries it over the line at once.
        StopAllBut({&Away(KEEPER)});
        GiveBall(Home(STRIKER), offset, -412);
        TheBall().Kick({0, -1, 0}, 10);
        TheBall().SetIntentShootByPlayer(&Home(STRIKER));
        Away(KEEPER).SetPosition(0, -415);
    }
};

TEST_F(ContestTest, RatesComeFromTheRightStats) {
    // The values differ from one another so that a wrong stat would show in the rate. TACKLE fits
    // 50 + 34 - 1 = 83 and INTERCEPTION_PASS 50 + 31 - 20 = 61. MARKING would come to 50 + 32 -
    // 100 = -18 but is held at 5.
    home.players[STRIKER].stats = {
        .composure = 20, .first_touch = 125, .intercept = 31, .marking = 32, .saving = 33, .tackling = 34};
    away.players[STRIKER].stats = {.dribbling = 1, .finishing = 10, .first_touch = 100, .passing = 20};
    const std::pair<Challenge, const char*> rates[] = {
        {Challenge::FIRST_TOUCH, "FIRST_TOUCH P7(1) compare rate 70"},
        {Challenge::TACKLE, "TACKLE P7(1) compare rate 83"},
        {Challenge::SAVING, "SAVING P7(1) compare rate 83"},
        {Challenge::HANDLING, "HANDLING P7(1) compare rate 83"},
        {Challenge::INTERCEPTION, "INTERCEPTION P7(1) compare rate 81"},
        {Challenge::INTERCEPTION_PASS, "INTERCEPTION_PASS P7(1) compare rate 61"},
        {Challenge::INTERCEPTION_SHOOT, "INTERCEPTION_SHOOT P7(1) compare rate 71"},
        {Challenge::MARKING, "MARKING P7(1) compare rate 5"},
        {Challenge::SHOOT_COMPOSURE, "SHOOT_COMPOSURE P7(1) compare rate 43"},
        {Challenge::DECIDE_DRIBBLE, "DECIDE_DRIBBLE P7(1) compare rate 40"},
    };
    events.keepsLog = true;
    for (const auto& [challenge, text] : rates) {
        // A new start for each challenge brings back the same first draw, which is why a single
        // number fits in the expected text.
        Start();
        Away(STRIKER).SetPosition(0, -29);
        const bool hasWon =
            soccer->PlayerChallenge(&Home(STRIKER), &Away(STRIKER), &Away(STRIKER).GetTeam(), challenge);
        EXPECT_EQ(events.log.back(), std::string("P7(0) challenge ") + text +
                                         " and 75.96266423352063\nresult: " + (hasWon ? "True" : "False"));
    }
}

TEST_F(ContestTest, AnUnopposedChallengeIsWonSilentlyButStillDraws) {
    events.keepsLog = true;
    Start();
    for (const Challenge challenge : {Challenge::NONE, Challenge::TACKLE, Challenge::DECIDE_DRIBBLE}) {
        EXPECT_TRUE(soccer->PlayerChallenge(&Home(STRIKER), nullptr, nullptr, challenge));
    }
    EXPECT_TRUE(events.log.empty());
    // Three calls use three draws, so a missing opponent does not shift the random numbers that
    // come after.
    EXPECT_EQ(CountDraws(), 3);
}

TEST_F(ContestTest, ATackleKnocksDownItsLoser) {
    for (const bool wins : {true, false}) {
        // One point decides: 126 wins and 125 loses, which fits rates of 76 and 75 on either side
        // of the draw of 75.96.
        away.players[STRIKER].stats.tackling = wins ? 126 : 125;
        events = {};
        Start();
        soccer->ResolveTakenBall({{&Away(STRIKER), Challenge::TACKLE}}, false);
        soccer->GetSoccerTeam(1).Update(TheBall());

        EXPECT_EQ(TheBall().GetWithPlayer(), wins ? &Away(STRIKER) : &Home(STRIKER));
        // Whoever loses goes down for 60 ticks, be it the player on the ball or the tackler.
        EXPECT_EQ((wins ? Home(STRIKER) : Away(STRIKER)).GetTimeToRecover(), 60u);
        EXPECT_EQ(Away(STRIKER).GetPosition(), Vector3{});
        EXPECT_EQ(events.tackles, 1);
        EXPECT_EQ(events.tacklesWon, wins ? 1 : 0);
    }
}

TEST_F(ContestTest, ALooseBallNobodyCanInterceptGoesToTheLaterOfTwoEquallyNear) {
    // With no skill at intercepting, both bids fail, and the ball goes by distance. Both stand 5
    // away, so the tie falls to the bid made last.
    home.players[STRIKER].stats.intercept = 0;
    away.players[STRIKER].stats.intercept = 0;
    std::vector<std::string> bids;
    options.OnLog = [&](const std::string& line) { bids.push_back(line); };
    Start();
    TheBall().TakenBy(nullptr);
    Home(STRIKER).SetPosition(5, 0);
    Away(STRIKER).SetPosition(-5, 0);
    Step();

    EXPECT_THAT(bids, testing::ElementsAre("P7(0) challenge INTERCEPTION", "P7(1) challenge INTERCEPTION"));
    EXPECT_EQ(TheBall().GetWithPlayer(), &Away(STRIKER));
    EXPECT_EQ(CountDraws(), 2);
}

TEST_F(ContestTest, DefendersGoBeforeTheReceiverExceptInTheTickOfThePass) {
    away.players[STRIKER].stats.intercept = 200;
    away.players[STRIKER].stats.marking = 200;
    home.players[CENTRE_MIDFIELD].stats.first_touch = 160;
    for (const Challenge challenge : {Challenge::INTERCEPTION, Challenge::MARKING}) {
        for (const bool justPassed : {false, true}) {
            Start();
            StagePass();
            soccer->ResolveTakenBall(
                {{&Home(CENTRE_MIDFIELD), Challenge::FIRST_TOUCH}, {&Away(STRIKER), challenge}}, justPassed);
            // Both would win their duel, so the order decides: the defender comes first, except in
            // the tick of the pass.
            EXPECT_EQ(TheBall().GetWithPlayer(), justPassed ? &Home(CENTRE_MIDFIELD) : &Away(STRIKER));
            // Being marked out of the ball knocks the receiver down, while an interception leaves
            // him standing.
            EXPECT_EQ(Home(CENTRE_MIDFIELD).IsRecover(), challenge == Challenge::MARKING && !justPassed);
            // The first bid already succeeds, so the other one is not drawn for.
            EXPECT_EQ(CountDraws(), 1);
        }
    }
}

TEST_F(ContestTest, AFumbledPassBouncesBack) {
    Start();
    StagePass();
    Step();
    EXPECT_EQ(Home(CENTRE_MIDFIELD).GetPlayerState(), PlayerState::KNOCK);
    // The ball rebounds 3 from the receiver at y = 7, back towards the passer, and the touch still
    // counts as a reception.
    EXPECT_EQ(TheBall().GetPosition(), (Vector3{0, 7 - 3}));
    EXPECT_EQ(events.receptions, 1);
}

TEST_F(ContestTest, AKeeperSavesWhatItsDiveReaches) {
    away.players[KEEPER].stats.saving = 200;
    // The shot passes 12 from the keeper. A dive speed of 2 gets there and 1.9 does not.
    for (const double diveSpeed : {2.0, 1.9}) {
        away.players[KEEPER].stats.dive_speed = diveSpeed;
        Start();
        StageShot(12);
        Step();

        const bool isSaved = diveSpeed == 2;
        EXPECT_EQ(TheBall().GetWithPlayer() == &Away(KEEPER), isSaved);
        EXPECT_EQ(soccer->GetScoreline().team0, isSaved ? 0u : 1u);
        // A shot within reach costs two draws, while one out of reach goes in without a draw.
        EXPECT_EQ(CountDraws(), isSaved ? 2 : 0);
    }
    // The events are not cleared between the two rounds, so the saved shot and the goal add up to
    // 2.
    EXPECT_EQ(events.shotsOnTarget, 2);
    EXPECT_EQ(events.shots, 0) << "a shot counts when it is taken";
}

TEST_F(ContestTest, AParryIsKickedFromTheKeeperWithTwoDraws) {
    Start();
    StageShot(5);
    Away(KEEPER).HandlingBall(TheBall(), false, soccer->GetRandomGenerator());

    const Vector3 firstMove = TheBall().GetMoveList().front().position - Away(KEEPER).GetPosition();
    // The draw is scaled to a speed from 3 up to 8: 3 + 5 * 0.7596 is about 6.8. The distance is
    // measured from the keeper, as the ball leaves from there and not from where it was met.
    EXPECT_NEAR(Length(firstMove), 3 + 5 * 0.7596266423352063, 1e-9);
    EXPECT_TRUE(TheBall().IsLastPlayer(&Away(KEEPER)));
    EXPECT_EQ(Away(KEEPER).GetAction(), PlayerAction::DIVE_TO);
    EXPECT_EQ(Away(KEEPER).GetTimeToRecover(), 75u);
    EXPECT_EQ(CountDraws(), 2);
}

}  // namespace
}  // namespace qf
