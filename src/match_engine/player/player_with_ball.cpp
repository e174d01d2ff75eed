// What the ball holder does: shoot, dribble past a challenge, run, or look for a pass.

#include <algorithm>

#include "match_engine/ball.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

constexpr double SHOOT_POWER = 10;
constexpr double SHOOT_AIM_STEP = 10;
// Every 2 points of precision take one unit off the error of a shot.
constexpr double PRECISION_PER_ERROR_UNIT = 2;

/// How far in front of the goal line the foremost player heads.
constexpr double GOAL_APPROACH_DISTANCE = 20;

}  // namespace

// Tries the choices in a fixed order: a shot within range, then a challenge by a close opponent,
// then movement. A shot or a lost challenge ends the turn.
void Player::DecideWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    const Vector3 goal = PlayerUtils::GetGoalPosition(team);
    if (Distance2(position, goal) <= Squared(GetShootDistance())) {
        Shoot(ball, opponent, info);
        return;
    }

    const PlayerDistance nearest = PlayerUtils::FindClosestPlayer(opponent, position, nullptr);
    // `nearest.distance` is already squared, hence the squared range.
    if (nearest.distance <= Squared(TACKLE_RANGE) && !nearest.player->IsRecover()) {
        // Losing the challenge forces a pass. Winning it costs stamina, and the player still goes
        // on to move below.
        if (!info.challenge(this, nullptr, &opponent, Challenge::DECIDE_DRIBBLE)) {
            PassBall(ball, opponent, info);
            return;
        }
        playerEnergy.UpdateStamina(-static_cast<double>(Qen::Const::DRIBBLING_STAMINA));
    }

    // Depth shrinks towards the attacked goal. The comparison is strict, so a holder who is itself
    // at the front of the list has nobody ahead.
    const bool isTeamMateAhead = !info.sortByForward.empty() &&
                                 team.Depth(info.sortByForward.front()->position) < team.Depth(position);
    if (isTeamMateAhead) {
        FollowWithTheBallOption(ball, opponent, info);
    } else {
        WalkTo({0, goal.y + GOAL_APPROACH_DISTANCE * team.yMultiply, 0});
    }
}

void Player::FollowWithTheBallOption(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    const std::string_view option = playerParams.withTheBall.sort;
    if (option == "target") {
        MoveWithBall(ball, opponent, info);
    } else if (option != "pass") {
        // Any option besides "target" and "pass" runs forward. With a passBallWaitCounter of 3,
        // "pass" uses three calls to count up without moving, and passes on the fourth if the
        // counter began at 0.
        MoveForwardWithBall(ball, opponent, info);
    } else if (waitPassCounter >= playerParams.passBallWaitCounter) {
        PassBall(ball, opponent, info);
    } else {
        ++waitPassCounter;
    }
}

void Player::MoveWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    const auto [x, y] = playerParams.withTheBall.target_move;
    // The target is set as team 0 sees the pitch, and the multipliers mirror it for team 1.
    const Vector3 spot{static_cast<double>(x * team.xMultiply), static_cast<double>(y * team.yMultiply), 0};
    if (HasReached(spot)) {
        PassBall(ball, opponent, info);
    } else {
        WalkTo(spot);
    }
}

void Player::MoveForwardWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    // A direction is kept for MAX_FIND_SUPPORT_SPACE_COUNTER calls, then drawn anew. It is fixed
    // from the position at the draw and isn't aimed again as the player moves. Until the first
    // draw, the player walks straight forward.
    if (withBallDecisionCounter >= MAX_FIND_SUPPORT_SPACE_COUNTER) {
        withBallDecisionCounter = 0;
        const FinalThirdArea area = preferences.GetFinalThird(info.random.RandomPercent());
        withBallDirection =
            Unit(PlayerUtils::FindFinalThirdTarget(area, team.xMultiply, team.yMultiply) - position);
    }
    ++withBallDecisionCounter;

    // Past the front of its attack area the player passes instead of running on.
    if (team.Depth(position) < attackArea.front) {
        PassBall(ball, opponent, info);
    } else {
        Walk(withBallDirection.value_or(GetForward()));
    }
}

void Player::Shoot(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    action = Qen::PlayerAction::SHOOTING;
    const bool isComposed = info.challenge(this, nullptr, nullptr, Challenge::SHOOT_COMPOSURE);
    Vector3 aim = isComposed ? PlayerUtils::FindBestShootDirection(*this, opponent, SHOOT_AIM_STEP)
                             : PlayerUtils::GetGoalPosition(team);

    // The error applies to composed shots too. It shifts the aim evenly to both sides: with an
    // error of 8, a draw of 0 gives +8, 0.25 gives +4 and 0.5 gives 0.
    const double error = std::max(0.0, SHOOTING_ERR_RANGE - GetShootPrecision() / PRECISION_PER_ERROR_UNIT);
    aim.x += error - 2 * error * info.random.Random();

    // Only the direction comes from the aim; the power is the same from any distance.
    ball.Kick(Unit(aim - position), SHOOT_POWER);
    ball.SetIntentShootByPlayer(this);
}

}  // namespace qf
