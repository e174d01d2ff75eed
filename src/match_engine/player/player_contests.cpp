// When a player bids for the ball, and what winning or losing the contest does to it.

#include "match_engine/ball.h"
#include "match_engine/geometry.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

using Qen::PlayerAction;

// This is a squared distance, so the keeper's reach is about 1.73 times `TAKEN_RANGE`, not three
// times.
constexpr double KEEPER_TAKEN_RANGE2 = 3 * Squared(Player::TAKEN_RANGE);
constexpr double PUNCH_ANGLE = 30;

}  // namespace

// The bid is only registered here, in `info.takenBallRegisters`; winning or losing it is applied
// later through the outcome methods. `Decide` ends the player's tick when this returns true.
bool Player::CanTakenBall(const Ball& ball, const FieldStatus& info) {
    if (ball.IsLastPlayer(this)) {
        return false;
    }
    const std::optional<Challenge> challenge =
        GetTakenBallRegisterData(ball, Distance2(ball.GetPosition(), position), info);
    if (challenge) {
        info.takenBallRegisters.push_back({this, *challenge});
    }
    return challenge.has_value();
}

// The order matters: a stopped ball within range is an interception for anyone, keeper or attacker
// included, before role and intent pick the rules for a moving ball.
std::optional<Challenge> Player::GetTakenBallRegisterData(const Ball& ball, double dist2FromBall,
                                                          const FieldStatus& info) {
    if (ball.IsStop() && dist2FromBall <= Squared(TAKEN_RANGE)) {
        return Challenge::INTERCEPTION;
    }
    if (role == Role::GK) {
        return GetGoalKeeperTakenData(ball, dist2FromBall);
    }
    if (team.intent == Intent::ATTACK) {
        return GetAttackTakenBallData(ball, dist2FromBall);
    }
    return GetFieldPlayerDefenseTakenBallData(ball, dist2FromBall, info);
}

std::optional<Challenge> Player::GetAttackTakenBallData(const Ball& ball, double dist2FromBall) const {
    // An attacker bids only for a pass meant for it, so a team-mate standing in the ball's path
    // lets it run on.
    if (dist2FromBall <= Squared(TAKEN_RANGE) && ball.IsPassToPlayer(this)) {
        return Challenge::FIRST_TOUCH;
    }
    return std::nullopt;
}

std::optional<Challenge> Player::GetFieldPlayerDefenseTakenBallData(const Ball& ball, double dist2FromBall,
                                                                    const FieldStatus& info) const {
    // A tackle is tried first, then marking, then interception, and the first that fits is the
    // only bid.
    if (markPlayer) {
        // A pass made earlier in this tick doesn't save the passer from the tackle.
        const Player* contested = info.isSomeonePassBall ? ball.GetLastPlayer() : ball.GetWithPlayer();
        const double dist2FromMark = Distance2(markPlayer->position, position);
        if (markPlayer == contested && dist2FromMark <= Squared(TACKLE_RANGE)) {
            // `Challenge::NONE` is still a value, not an empty optional, so a player whose mark is
            // recovering gets registered and `CanTakenBall` returns true.
            return markPlayer->IsRecover() ? Challenge::NONE : Challenge::TACKLE;
        }

        const bool isAboutToReceive =
            ball.IsPassToPlayer(markPlayer) &&
            Distance2(ball.GetPosition(), markPlayer->position) <= Squared(TAKEN_RANGE);
        // The mark must be within `TAKEN_RANGE` of the ball and this player within `coverRange` of
        // the mark, so a distant marker can't contest the touch.
        if (isAboutToReceive && dist2FromMark <= Squared(playerParams.coverRange)) {
            return Challenge::MARKING;
        }
    }
    // A held ball can't be intercepted; from here a defender wins it only by the tackle above.
    if (dist2FromBall <= Squared(Qen::Const::INTERCEPT_RANGE) && !ball.GetWithPlayer()) {
        return Challenge::INTERCEPTION;
    }
    return std::nullopt;
}

std::optional<Challenge> Player::GetGoalKeeperTakenData(const Ball& ball, double dist2FromBall) {
    if (dist2FromBall <= KEEPER_TAKEN_RANGE2 && ball.IsPassToPlayer(this)) {
        return Challenge::FIRST_TOUCH;
    }
    return CheckShootingBall(ball) ? GetSaveBallRegisterData(ball) : std::nullopt;
}

// True when the ball's next step ends level with or beyond the team's own goal line. The empty
// check also protects the `front()` call in `GetSaveBallRegisterData`, which relies on this having
// passed.
bool Player::CheckShootingBall(const Ball& ball) const {
    const std::span<const Ball::Move> path = ball.GetMoveList();
    return !path.empty() && team.Depth(path.front().position) >= Qen::Const::FIELD_HALF_HEIGHT;
}

std::optional<Challenge> Player::GetSaveBallRegisterData(const Ball& ball) {
    const Vector3& next = ball.GetMoveList().front().position;
    const double distance = Utils::MinDistanceFromLineToPoint(ball.GetPosition(), next, position);
    // The dive keeps the keeper's own y and changes only x, so it moves along the goal line.
    const Vector3 divePoint{next.x, position.y, 0};
    // The dive has to cover only what lies beyond `SAVING_RANGE`: if the ball's line passes 4
    // units outside that range, a dive speed of 4 is enough.
    if (distance <= Qen::Const::SAVING_RANGE || GetDiveSpeed() >= distance - Qen::Const::SAVING_RANGE) {
        DiveTo(divePoint);
        return Challenge::SAVING;
    }
    Dive(divePoint - position);
    return std::nullopt;
}

void Player::ReceiveBall(Ball& ball, bool success) {
    action = PlayerAction::RECEIVE_BALL;
    target = VectorNoZ(ball.GetPosition());

    // Read before `TakenBy`, so that the rebound follows the way the pass came in, whatever the
    // handover does to the ball's motion.
    const std::optional<Vector3> incoming = ball.GetVelocity();
    ball.TakenBy(this);
    // A failed touch sends the ball back along the ground at a fixed power: an incoming (4, -2)
    // leaves towards (-4, 2). Without an incoming velocity there is nothing to reverse, so the
    // player keeps the ball and pays no recovery.
    if (!success && incoming) {
        ball.Kick({-incoming->x, -incoming->y, 0}, TAKEN_BALL_FAILED_POWER);
        SetNeedToRecover(Qen::Const::RECEIVE_BALL_RECOVER, PlayerState::KNOCK, action);
    }
}

void Player::InterceptBall(Ball& ball, bool success) {
    action = PlayerAction::INTERCEPT;
    target = VectorNoZ(ball.GetPosition());
    if (success) {
        ball.TakenBy(this);
    } else {
        // The ball isn't touched on a failure, so it keeps its course while this player recovers.
        SetNeedToRecover(Qen::Const::INTERCEPT_FAILED_RECOVER, PlayerState::KNOCK, action);
    }
}

void Player::MarkingChallenge(Ball& ball, Player& markingPlayer, bool success) {
    FinishDuel(ball, markingPlayer, success, PlayerAction::MARKING, Qen::Const::MARK_FAILED_RECOVER);
}

void Player::Tackle(Player& playerWithBall, Ball& ball, bool success) {
    FinishDuel(ball, playerWithBall, success, PlayerAction::TACKLE, Qen::Const::TACKLE_FAILED_RECOVER);
}

// Shared by marking and tackling. Whoever loses sits out the same base `recoverTime`; the ball
// changes hands only on success.
void Player::FinishDuel(Ball& ball, Player& opponent, bool success, PlayerAction duel, uint32_t recoverTime) {
    action = duel;
    target = opponent.position;
    if (success) {
        ball.TakenBy(this);
        opponent.SetNeedToRecover(recoverTime, PlayerState::KNOCK, PlayerAction::KNOCK);
    } else {
        SetNeedToRecover(recoverTime, PlayerState::KNOCK, duel);
    }
}

void Player::SavingBall(bool success) {
    // A won save needs nothing more here, since `GetSaveBallRegisterData` already started the dive
    // when it made the bid.
    if (!success) {
        SetNeedToRecover(Qen::Const::SAVE_FAILED_RECOVER, PlayerState::KNOCK, PlayerAction::DIVE_TO);
    }
}

void Player::HandlingBall(Ball& ball, bool success, RandomGenerator& randFailed) {
    lastPosition = position;
    ball.TakenBy(this);
    if (success) {
        // The keeper holds the ball through this recovery, because `Decide` returns early while
        // `timeToRecover` is above zero.
        SetNeedToRecover(Qen::Const::SAVE_BALL_RECOVER, PlayerState::NORMAL, PlayerAction::DIVE_TO);
        return;
    }

    // Power is drawn before the heading, and swapping the two draws would change the result for
    // the same random sequence. A draw of 0.5 gives 3 + 5 * 0.5 = 5.5.
    const double power = MIN_PUNCH_BALL_POWER + PUNCH_BALL_POWER * randFailed.Random();
    const double spread = randFailed.Random() * 180;
    const double heading = team.yMultiply > 0 ? spread - 360 : spread;
    ball.Kick(PlayerUtils::GetDirectionFromDegree(heading, PUNCH_ANGLE), power);
    SetNeedToRecover(Qen::Const::SAVE_FAILED_RECOVER, PlayerState::KNOCK, PlayerAction::DIVE_TO);
}

}  // namespace qf
