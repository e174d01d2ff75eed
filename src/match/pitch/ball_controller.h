/// Plays the ball's moves back on the display clock, and notices bounces and changes of holder.
#pragma once

#include "match/pitch/ball_model.h"
#include "match/pitch/move_queue.h"
#include "match/pitch/render_data.h"

namespace qf {

// MatchRenderer sets the holder before it calls Update, so news of a new holder comes before that
// of a bounce.
class BallController {
public:
    using MoveData = BallMoveData;

    struct BallListener {
        Action OnBounceGround;
        Action OnBallWithPlayer;
        Action OnBallWithoutPlayer;
    };

    struct Param {
        Vec3 Position;
        BallListener Listener;
    };

    explicit BallController(Param param) : position(param.Position), listener(std::move(param.Listener)) {}

    // The node must not be null. Until a model is bound, Update and ResetBall still work but draw
    // nothing.
    void BindModel(const Handle<Node>& ballObject) { ball = ballObject->GetComponent<BallModel>(); }
    void UpdateMoveData(const MoveData& moveData) { moves.Add(moveData); }
    void Update(float currentTime);
    void SetPlayerWithBall(const Handle<Node>& player);

    /// Forgets all moves, and shows the ball at rest at its position.
    void ResetBall();
    // Jumps to the end of the current move, leaving the queue and the model as they are. Without a
    // move it does nothing.
    void ResetToTarget();

    Vec3 GetPosition() const { return position; }
    // Lasts until an Update that finds a move in the queue.
    void SetPosition(Vec3 pos) { position = pos; }
    Vec3 GetVelocity() const { return moves.Current() ? moves.Current()->velocity : Vec3(); }
    const Handle<BallModel>& GetBallObject() const { return ball; }
    const Handle<Node>& GetPlayerWithBall() const { return playerWithBall; }
    bool IsWithPlayer() const { return static_cast<bool>(playerWithBall); }
    // The move added last, which may not have begun yet; null when the queue is empty.
    const MoveData* GetLatestMoveData() const { return moves.Latest(); }

private:
    void CalculateMove(const MoveData& move, float currentTime);

    Vec3 position;
    Vec3 direction;
    bool isStop = false;
    MoveQueue<MoveData> moves;
    Handle<BallModel> ball;
    Handle<Node> playerWithBall;
    BallListener listener;
};

}  // namespace qf
