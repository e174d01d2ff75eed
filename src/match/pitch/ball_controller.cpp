/*
 * Turns the queued moves into a position, a direction and a rest flag, and hands them to the
 * model. With an empty queue, Update leaves both the values and the model alone.
 */
#include "match/pitch/ball_controller.h"

namespace qf {

void BallController::Update(float currentTime) {
    bool hasBounced = false;
    moves.Shift(currentTime, [&](const MoveData& left, const MoveData& entered) {
        // A bounce is a change of sign in vertical speed: -3 to 2 counts, -3 to -1 does not.
        // Several in one Update are reported once.
        hasBounced |= (left.velocity.y < 0) != (entered.velocity.y < 0) && !entered.isWithPlayer;
    });
    if (hasBounced) {
        CallIfSet(listener.OnBounceGround);
    }

    const MoveData* move = moves.Current();
    if (move == nullptr) {
        return;
    }
    CalculateMove(*move, currentTime);
    if (ball) {
        ball->UpdateData({isStop, move->isWithPlayer, position, direction});
    }
}

void BallController::CalculateMove(const MoveData& move, float currentTime) {
    if (move.isWithPlayer) {
        position = move.target;
        direction = move.velocity;
        isStop = move.isGameStop;
    } else if (move.IsMoving()) {
        position = move.PositionAt(currentTime);
        direction = {move.target.x - move.beginPos.x, 0, move.target.z - move.beginPos.z};
        isStop = false;
    } else {
        position = move.target;
        // The direction is kept, so a ball at rest goes on facing the way it last went.
        isStop = true;
    }
}

void BallController::SetPlayerWithBall(const Handle<Node>& player) {
    if (player != playerWithBall) {
        // A direct change from one player to another reports OnBallWithPlayer again.
        CallIfSet(player ? listener.OnBallWithPlayer : listener.OnBallWithoutPlayer);
    }
    playerWithBall = player;
}

void BallController::ResetBall() {
    moves.Clear();
    if (ball) {
        ball->UpdateData({.IsStop = true, .WithPlayer = false, .Position = position, .Direction = direction});
        ball->ClearTrail();
    }
}

void BallController::ResetToTarget() {
    if (const MoveData* move = moves.Current()) {
        isStop = true;
        direction = {};
        position = move->target;
    }
}

}  // namespace qf
