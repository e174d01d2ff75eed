/*
 * Checks the flight of the ball by reading its list of moves, which is complete as soon as the
 * ball is kicked, so no match has to run. The other way in is UpdateBounceWall, which corrects a
 * single step against the lines, posts and nets and tells which goal was entered. The goals belong
 * to the fixture and can be resized before a ball is made.
 */
#include "match_engine/ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qf {
namespace {

class BallTest : public testing::Test {
protected:
    // Returns a copy of the moves, since the ball that holds them ends with this method.
    std::vector<Ball::Move> PathOf(const Vector3& from, const Vector3& velocity) {
        Ball ball(from, goals, {});
        ball.KickWithVelocity(velocity);
        return {ball.GetMoveList().begin(), ball.GetMoveList().end()};
    }

    Goals goals = CreateGoals();
};

TEST_F(BallTest, FrictionEndsAGroundKick) {
    EXPECT_EQ(PathOf({}, {6, 0, 0}).size(), 30u);
    EXPECT_EQ(PathOf({}, {10, 0, 0}).size(), 51u);
    // A kick without speed gives no moves at all, not one move on the spot.
    EXPECT_TRUE(PathOf({}, {}).empty());
}

TEST_F(BallTest, BouncesOffLinesAndNets) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        Vector3 endsAt;
        Vector3 velocity;
        // The index of the goal entered, or -1 for none. Goal 0 lies at positive y and goal 1 at
        // negative y.
        int goal = -1;
    };
    // At the touch line a step of 10 from 275 to 285 ends at 278 and comes back at 4, two fifths
    // of its speed. A step that scores keeps its end and velocity.
    const Case cases[] = {
        {"touch line", {275, 0}, {285, 0}, {278, 0}, {-4, 0}},
        {"beside the post", {60, 415}, {60, 425}, {60, 418}, {0, -4}},
        {"at the bar", {0, -415, 56}, {0, -425, 56}, {0, -418, 56}, {0, 4}},
        {"under the bar", {55, 415, 55}, {55, 425, 55}, {55, 425, 55}, {0, 10}, 0},
        {"other goal", {0, -415}, {0, -425}, {0, -425}, {0, -10}, 1},
        {"side net", {52, 430}, {60, 430}, {55, 430}, {-2, 0}},
        {"roof", {0, 430, 54}, {0, 430, 58}, {0, 430, 56}, {0, 0, -4}},
    };
    const Ball ball({}, goals, {});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Vector3 to = test.to;
        Vector3 velocity = test.to - test.from;
        // The call changes the end point and velocity in place, which is why both are copies made
        // for the case.
        EXPECT_EQ(ball.UpdateBounceWall(test.from, to, velocity), test.goal);
        EXPECT_EQ(to, test.endsAt);
        EXPECT_EQ(velocity, test.velocity);
    }
}

TEST_F(BallTest, TheMouthFollowsTheGoalsSize) {
    const auto scoresAt = [this](double x) {
        const std::vector<Ball::Move> path = PathOf({x, 380}, {0, 10});
        return std::any_of(path.begin(), path.end(),
                           [](const Ball::Move& move) { return move.passGoal == 0; });
    };
    // The limits fit a half width of 56: 56 * 0.75 is 42, between 41 and 43, and 56 * 1.5 is 84,
    // between 83 and 85.
    goals[0].SetSizeRatio(0.75);
    EXPECT_TRUE(scoresAt(41));
    EXPECT_FALSE(scoresAt(43));
    goals[0].SetSizeRatio(1.5);
    EXPECT_TRUE(scoresAt(-83));
    EXPECT_FALSE(scoresAt(-85));
}

TEST_F(BallTest, ALoftedKickLandsNearItsTargetOnTime) {
    Ball ball({-100, 100}, goals, {});
    const double time = ball.CalculateKickTo(50, -100, 30).time;
    ball.KickTo(50, -100, 30);

    // The list has one move per tick, so the flight time, cut to a whole number, is the index of
    // the landing. The kick covers 250 units, and 15 is the allowed miss.
    const Ball::Move& landing = ball.GetMoveList()[static_cast<size_t>(time)];
    EXPECT_LT(Length(landing.position - Vector3{50, -100}), 15);
    EXPECT_EQ(ball.GetMoveList().front().state, Ball::State::AIR);
    EXPECT_EQ(ball.GetMoveList().back().state, Ball::State::GROUND);
}

TEST_F(BallTest, AStepBackOntoThePitchBesideTheGoalEnds) {
    Vector3 to{215, -410};
    Vector3 velocity{-9, 11};
    // The step comes from behind the goal line, beside the net. It must finish and leave the ball
    // on the line at y = -420 with x kept.
    EXPECT_EQ(Ball({}, goals, {}).UpdateBounceWall({224, -421}, to, velocity), -1);
    EXPECT_EQ(to, (Vector3{215, -420}));
}

TEST_F(BallTest, ADownwardKickComesToRestOnTheGround) {
    const std::vector<Ball::Move> path = PathOf({0, 0, 30}, {3, 0, -2});
    EXPECT_LT(path.size(), 30u);
    EXPECT_EQ(path.back().position.z, 0);
    EXPECT_EQ(path.back().velocity, Vector3{});
}

}  // namespace
}  // namespace qf
