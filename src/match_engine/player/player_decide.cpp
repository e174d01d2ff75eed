// The order of a player's concerns in a tick, and its attacking play without the ball.

#include <cmath>

#include "match_engine/ball.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

/// How far ahead a player aims while it has no support position.
constexpr double ADVANCE_STEP = 20;

/// The first point of the holder's run that a chaser can reach in time, or else where the holder is now.
Vector3 FindCutOffPoint(const Player& holder, const Vector3& chaser, double chaserSpeed) {
    const std::optional<Vector3> direction = holder.GetDirection();
    if (!direction) {
        return holder.GetPosition();
    }
    return PlayerUtils::FindCutOffPoint(holder.GetPosition(), *direction * holder.GetSpeed(true), chaser,
                                        chaserSpeed);
}

/// The first point of a free ball's path that is low enough and near enough, or else where it stops.
Vector3 FindMeetingPoint(const Ball& ball, const Vector3& chaser, double chaserSpeed) {
    const std::span<const Ball::Move> path = ball.GetMoveList();
    int tick = 0;
    for (const Ball::Move& move : path) {
        const double reach = chaserSpeed * ++tick + Player::TAKEN_RANGE;
        if (move.position.z <= Player::TAKEN_RANGE && Distance2(move.position, chaser) <= Squared(reach)) {
            return move.position;
        }
    }
    return path.empty() ? ball.GetPosition() : path.back().position;
}

}  // namespace

void Player::Decide(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    ResetAction();
    if (IsRecover()) {
        --timeToRecover;
        return;
    }
    if (!playerEnergy.IsStaminaLeft()) {
        FallAsleep(ball);
        return;
    }
    state = PlayerState::NORMAL;

    if (ReactToCatnit(ball, info.catnit)) {
        return;
    }
    if (ball.GetWithPlayer() == this) {
        DecideWithBall(ball, opponent, info);
        return;
    }
    if (CanTakenBall(ball, info)) {
        return;
    }
    if (ball.IsStop() && !info.sortByDistanceToBall.empty() && info.sortByDistanceToBall.front() == this) {
        FollowBall(ball);
        return;
    }

    withBallDecisionCounter = 0;
    waitPassCounter = 0;
    if (role == Role::GK) {
        GoalKeeperDecide(ball, info);
    } else {
        FieldPlayerDecide(ball, opponent, info);
    }
}

void Player::FallAsleep(Ball& ball) {
    // A cat that woke with no stamina had no energy left either, and sleeps on.
    if (state == PlayerState::SLEEP) {
        return;
    }
    DropBall(ball);
    SetNeedToRecover(Qen::Const::SLEEP_RECOVER, PlayerState::SLEEP, Qen::PlayerAction::SLEEP);
    playerEnergy.TryUseEnergy();
}

bool Player::ReactToCatnit(Ball& ball, const Catnit& catnit) {
    if (!catnit.IsEnabled) {
        return false;
    }
    const double distance2 = Distance2(catnit.Position, position);
    if (distance2 > Squared(Qen::Const::CATNIT_FOLLOW_RANGE)) {
        return false;
    }

    DropBall(ball);
    if (distance2 <= Squared(Qen::Const::CATNIT_EFFECT_RANGE)) {
        state = PlayerState::DIZZY;
    } else {
        WalkTo(catnit.Position);
    }
    return true;
}

void Player::DropBall(Ball& ball) {
    if (ball.GetWithPlayer() == this) {
        ball.TakenBy(nullptr);
        ball.Kick(GetForward(), SLEEP_KICK_POWER);
    }
}

void Player::FieldPlayerDecide(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    if (team.intent == Intent::DEFEND) {
        decisionCounter = 0;
        withBallDirection.reset();
        supportPosCalc.Reset();
        DefensePlayDecision(ball, opponent, info);
    } else if (!ComeToReceiveBall(ball)) {
        MoveToSupportPosition(ball, opponent, info);
    }
}

bool Player::ComeToReceiveBall(const Ball& ball) {
    if (!ball.IsPassToPlayer(this)) {
        return false;
    }
    FollowBall(ball);
    return true;
}

void Player::MoveToSupportPosition(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    if (decisionCounter >= MAX_FIND_SUPPORT_SPACE_COUNTER) {
        decisionCounter = 0;
        supportPosCalc.Update(ball, opponent, info);
    }
    ++decisionCounter;

    if (const std::optional<Vector3>& supportPos = supportPosCalc.GetBestSupportPosition()) {
        if (!HasReached(*supportPos)) {
            WalkTo(*supportPos);
        }
        return;
    }

    markPlayer = nullptr;
    const Vector3 ahead{origin.x, position.y - ADVANCE_STEP * team.yMultiply, 0};
    if (team.Depth(ahead) > attackArea.front) {
        WalkTo(ahead);
    }
}

void Player::FollowBall(const Ball& ball) {
    const double speed = GetSpeed(false);
    const Player* holder = ball.GetWithPlayer();
    WalkTo(holder ? FindCutOffPoint(*holder, position, speed) : FindMeetingPoint(ball, position, speed));
}

}  // namespace qf
