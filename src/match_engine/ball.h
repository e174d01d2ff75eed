#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "match_engine/goal.h"
#include "match_engine/vector3.h"

namespace qf {

class Player;

/// The ball. It follows its holder, or a path worked out whole at the moment of the kick, which is how
/// players know where to meet it.
class Ball {
public:
    static constexpr double MAX_BOUNCE = 2.0;
    static constexpr double BOUNCE_WALL_MUL = 0.4;
    static constexpr double BOUNCE_GOAL_MUL = 0.25;

    enum class State { GROUND, AIR };

    /// One tick of the path.
    struct Move {
        Vector3 position;
        Vector3 velocity;
        State state = State::GROUND;
        int passGoal = -1;  ///< The goal whose mouth this move crosses, or -1.
    };

    struct KickToResult {
        Vector3 direction;
        double power = 0;
        double time = 0;  ///< Of the flight, in ticks.
    };

    struct Listener {
        std::function<void(int goalIndex)> onPassGoal;
        std::function<void(Player& kicker)> onUpdateLastKicker;
    };

    /// The goals must outlive the ball.
    Ball(const Vector3& position, const Goals& goals, Listener listener);

    /// The holder's position while the ball is held.
    const Vector3& GetPosition() const;
    const Vector3& GetLastPosition() const { return lastPosition; }
    Vector3 GetDiffFromLastPosition() const { return position - lastPosition; }
    State GetState() const { return state; }

    /// None while the ball is held or at rest, and between a kick and its first move.
    const std::optional<Vector3>& GetVelocity() const { return velocity; }

    /// The moves still to come, valid until the ball is next kicked or taken.
    std::span<const Move> GetMoveList() const { return std::span(path).subspan(nextMove); }

    /// At rest and free.
    bool IsStop() const { return !withPlayer && nextMove == path.size(); }

    Player* GetWithPlayer() const { return withPlayer; }
    Player* GetLastPlayer() const { return lastPlayer; }
    Player* GetPassToPlayer() const { return passToPlayer; }
    Player* GetIntentShootPlayer() const { return shotPlayer; }
    bool IsLastPlayer(const Player* player) const { return lastPlayer == player; }
    bool IsPassToPlayer(const Player* player) const { return passToPlayer == player; }
    bool IsPassBall() const { return passToPlayer != nullptr; }

    /// A kick forgets both of these, so they are set after it.
    void SetPassToPlayer(Player* player) { passToPlayer = player; }
    void SetIntentShootByPlayer(Player* player) { shotPlayer = player; }

    /// Stops and frees the ball; its holder, if any, becomes the last player.
    void Reset();

    /// With null the ball is left lying, and has no last player.
    void TakenBy(Player* player);

    /// Puts the ball on the centre spot.
    void Restart();

    /// Advances one tick.
    void Update();

    void Kick(const Vector3& direction, double power);

    /// Lofts the ball at an elevation of `degree` so that it lands at (x, y).
    void KickTo(double x, double y, double degree);
    KickToResult CalculateKickTo(double x, double y, double degree) const;

    void KickWithVelocity(Vector3 vel);

    /// Keeps the step from `pos0` to `pos1` inside the pitch and the nets. Returns the goal entered, or -1.
    int UpdateBounceWall(const Vector3& pos0, Vector3& pos1, Vector3& vel) const;

private:
    Vector3 lastPosition;
    Vector3 position;
    std::optional<Vector3> velocity = Vector3{};
    std::vector<Move> path;
    size_t nextMove = 0;
    State state = State::GROUND;
    Player* withPlayer = nullptr;
    Player* lastPlayer = nullptr;
    Player* shotPlayer = nullptr;
    Player* passToPlayer = nullptr;
    const Goals& goals;
    Listener listener;
};

}  // namespace qf
