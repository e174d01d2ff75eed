/*
 * A kick works out the ball's whole course at once, as a list of moves, and `Update` then plays
 * back one move per call. `Reset` drops the course together with the player who holds the ball, so
 * each kick and each take-over starts from a clean state. While a player has the ball, its
 * position is that player's.
 */
#include "match_engine/ball.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "match_engine/const.h"
#include "match_engine/player/player.h"
#include "match_engine/trigonometry.h"

namespace qf {
namespace {

using Qen::Const::FRICTION;
using Qen::Const::GRAVITY;

/// A pass from corner to corner takes about 150 moves.
constexpr size_t RESERVED_MOVES = 512;

/// Only a velocity that is not a finite number gets this far.
constexpr size_t MAX_MOVES = Qen::Const::MAX_HALF_TIME;

// These are single-precision values, widened; the nearest doubles would give other paths.
constexpr double GROUND_BOUNCE_HEIGHT_MUL = 0.3f;
constexpr double GROUND_BOUNCE_SPEED_MUL = 0.1f;
constexpr double SETTLE_BELOW = 0.3f;

// Takes `FRICTION` off the horizontal speed and keeps the heading; `vel.z` is untouched. At or
// below `FRICTION` the result is exactly zero, which the loop in `KickWithVelocity` needs in order
// to end.
void ApplyFriction(Vector3& vel) {
    const Vector3 horizontal = VectorNoZ(vel);
    const double speed = Length(horizontal);
    const Vector3 slowed = speed > FRICTION ? Unit(horizontal) * (speed - FRICTION) : Vector3{};
    vel.x = slowed.x;
    vel.y = slowed.y;
}

/// Returns the state that the ball is in afterwards.
Ball::State ApplyGravity(Vector3& point, Vector3& vel) {
    vel.z -= GRAVITY;
    // A height of -0.5 becomes 0.15. With a fall of -2 the rebound is 0.2, both are below 0.3 and
    // the ball settles; with a fall of -5 the rebound is 0.5 and it stays in the air.
    if (point.z < 0) {
        point.z = std::abs(point.z) * GROUND_BOUNCE_HEIGHT_MUL;
        if (vel.z < 0) {
            vel.z = std::abs(vel.z) * GROUND_BOUNCE_SPEED_MUL;
            if (vel.z < SETTLE_BELOW && point.z < SETTLE_BELOW) {
                vel.z = 0;
                point.z = 0;
                return Ball::State::GROUND;
            }
        }
    }
    return Ball::State::AIR;
}

}  // namespace

Ball::Ball(const Vector3& position, const Goals& goals, Listener listener)
    : lastPosition(position), position(position), goals(goals), listener(std::move(listener)) {
    path.reserve(RESERVED_MOVES);
}

const Vector3& Ball::GetPosition() const {
    return withPlayer ? withPlayer->GetPosition() : position;
}

void Ball::Reset() {
    // Recorded before `withPlayer` is cleared below.
    lastPlayer = withPlayer;
    if (withPlayer && listener.onUpdateLastKicker) {
        listener.onUpdateLastKicker(*withPlayer);
    }
    passToPlayer = nullptr;
    withPlayer = nullptr;
    shotPlayer = nullptr;
    velocity.reset();
    path.clear();
    nextMove = 0;
}

void Ball::TakenBy(Player* player) {
    // Has to come first, as it clears `withPlayer` and sets `lastPlayer`.
    Reset();
    withPlayer = player;
    lastPlayer = nullptr;
}

void Ball::Restart() {
    position = {};
    state = State::GROUND;
    Reset();
}

void Ball::Update() {
    position = GetPosition();
    lastPosition = position;
    if (nextMove == path.size()) {
        return;
    }

    // Copied, because `Reset` may clear the path before `passGoal` is read.
    const Move move = path[nextMove++];
    position = move.position;
    velocity = move.velocity;
    state = move.state;
    if (nextMove == path.size()) {
        Reset();
        state = State::GROUND;
    }
    if (move.passGoal >= 0 && listener.onPassGoal) {
        listener.onPassGoal(move.passGoal);
    }
}

void Ball::Kick(const Vector3& direction, double power) {
    // The remaining velocity is read here, before `KickWithVelocity` clears it.
    KickWithVelocity(Unit(direction) * power - velocity.value_or(Vector3{}));
}

void Ball::KickTo(double x, double y, double degree) {
    const KickToResult kick = CalculateKickTo(x, y, degree);
    KickWithVelocity(kick.direction * kick.power - velocity.value_or(Vector3{}));
}

Ball::KickToResult Ball::CalculateKickTo(double x, double y, double degree) const {
    const Vector3 offset = Vector3{x, y, 0} - GetPosition();
    const Vector3 heading = Unit(offset);
    const double elevation = degree * std::numbers::pi / 180;
    const double level = Utils::Cos(elevation);
    const Vector3 direction{level * heading.x, level * heading.y, Utils::Sin(elevation)};

    // The range is a quadratic in the power. Regrouping any of this would change its rounding.
    const double range = Length(VectorNoZ(offset));
    const double up = direction.z;
    const double along = Length(VectorNoZ(direction));
    const double a = (up * along) * GRAVITY - (up * up) * FRICTION;
    const double b = ((up * 3) * GRAVITY) * FRICTION;
    // The power solves 2a * power^2 + b * power = range * GRAVITY^2; the larger root is taken.
    const double root = std::sqrt(b * b + ((range * GRAVITY) * GRAVITY) * ((a + a) * 4));
    const double divisor = (a + a) + (a + a);
    const double power = std::max((root - b) / divisor, (-b - root) / divisor);
    // Gravity uses up the rise and the fall in 2 * up * power / GRAVITY moves: a vertical speed of
    // 10 under a gravity of 0.5 gives 40, plus 1.
    return {direction, power, ((up + up) * power) / GRAVITY + 1};
}

void Ball::KickWithVelocity(Vector3 vel) {
    // Read before `Reset` lets go of the player whose position this may be.
    const Vector3 start = GetPosition();
    Reset();

    // A falling ball is airborne too: only gravity and the ground can end its vertical speed.
    state = vel.z != 0 ? State::AIR : State::GROUND;
    Vector3 point = start;
    // A zero velocity leaves the path empty, and `Update` then leaves the ball where it is.
    while (vel != Vector3{} && path.size() < MAX_MOVES) {
        point += vel;
        ApplyFriction(vel);
        // The first two moves are checked from the kick's start, later ones from the move before.
        const Vector3 segmentStart = path.size() < 2 ? start : path.back().position;
        const int passGoal = UpdateBounceWall(segmentStart, point, vel);
        if (state == State::AIR) {
            state = ApplyGravity(point, vel);
        }
        path.push_back({point, vel, state, passGoal});
    }
}

}  // namespace qf
