// How the ball comes back from the lines, the crossbars and the nets. It never goes out of play.

#include <cmath>

#include "match_engine/ball.h"
#include "match_engine/const.h"
#include "match_engine/geometry.h"

namespace qf {
namespace {

using Qen::Const::FIELD_HALF_HEIGHT;
using Qen::Const::FIELD_HALF_WIDTH;

/// A step that starts behind a goal line and re-enters beside the mouth is folded towards the line for
/// ever. Within some 45 folds it is on the line to the last bit, so no step that would end is cut short.
constexpr int MAX_BOUNCES_PER_STEP = 256;

bool IsInsideField(const Vector3& point) {
    return std::abs(point.x) <= FIELD_HALF_WIDTH && std::abs(point.y) <= FIELD_HALF_HEIGHT;
}

/// Puts a coordinate on the centre spot's side of a wall.
void Rebound(double& coordinate, double& speed, double wall, double elasticity) {
    const double depth = elasticity * std::abs(coordinate - wall);
    coordinate = wall > 0 ? wall - depth : wall + depth;
    speed = -elasticity * speed;
}

/// Rebounds from whichever of two facing walls the coordinate is beyond, if any.
bool ReboundBetween(double& coordinate, double& speed, double low, double high, double elasticity) {
    const bool isBeyond = coordinate < low || coordinate > high;
    if (isBeyond) {
        Rebound(coordinate, speed, coordinate < low ? low : high, elasticity);
    }
    return isBeyond;
}

/// One step of a path. Each `Bounce...` changes it and returns true when it hit that obstacle.
struct BallStep {
    const Goals& goals;
    const Vector3& from;
    Vector3& to;
    Vector3& vel;
    int enteredGoal = -1;

    bool BounceOnce() {
        if (IsInsideField(from) && IsInsideField(to)) {
            return false;
        }
        return BounceOffTouchLines() || BounceOffGoalLines() || BounceOffCrossbarOrEnter() ||
               BounceOffBackNets() || BounceOffSideNets() || BounceOffRoofs();
    }

    bool CrossesLine(const Goal& goal, double left, double right) const {
        const double y = goal.Position().y;
        return Utils::IsLineIntersectXY(from, to, {left, y, 0}, {right, y, 0});
    }

    bool BounceOffTouchLines() {
        return ReboundBetween(to.x, vel.x, -FIELD_HALF_WIDTH, FIELD_HALF_WIDTH, Ball::BOUNCE_WALL_MUL);
    }

    bool BounceOffGoalLines() {
        for (const Goal& goal : goals) {
            const double post = goal.Width() / 2;
            if (CrossesLine(goal, -FIELD_HALF_WIDTH, -post) || CrossesLine(goal, post, FIELD_HALF_WIDTH)) {
                Rebound(to.y, vel.y, goal.Position().y, Ball::BOUNCE_WALL_MUL);
                return true;
            }
        }
        return false;
    }

    bool BounceOffCrossbarOrEnter() {
        for (int index = 0; index < Qen::Const::MAX_TEAM; ++index) {
            const Goal& goal = goals[index];
            if (!CrossesLine(goal, -goal.Width() / 2, goal.Width() / 2)) {
                continue;
            }
            if (to.z >= goal.Height()) {
                Rebound(to.y, vel.y, goal.Position().y, Ball::BOUNCE_WALL_MUL);
                return true;
            }
            enteredGoal = index;
            break;
        }
        return false;
    }

    bool BounceOffBackNets() {
        return ReboundBetween(to.y, vel.y, -FIELD_HALF_HEIGHT - goals[1].Depth(),
                              FIELD_HALF_HEIGHT + goals[0].Depth(), Ball::BOUNCE_GOAL_MUL);
    }

    // The sides and roofs of both goals apply in either net, so the smaller goal's hold.
    bool BounceOffSideNets() {
        for (const Goal& goal : goals) {
            const double post = goal.Width() / 2;
            if (ReboundBetween(to.x, vel.x, -post, post, Ball::BOUNCE_GOAL_MUL)) {
                return true;
            }
        }
        return false;
    }

    bool BounceOffRoofs() {
        for (const Goal& goal : goals) {
            if (to.z > goal.Height()) {
                vel.z = -vel.z;
                to.z = goal.Height();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

int Ball::UpdateBounceWall(const Vector3& pos0, Vector3& pos1, Vector3& vel) const {
    BallStep step{goals, pos0, pos1, vel};
    for (int bounces = 0; bounces < MAX_BOUNCES_PER_STEP; ++bounces) {
        if (!step.BounceOnce()) {
            return step.enteredGoal;
        }
    }
    pos1 = Utils::ClampToField(pos1);
    return step.enteredGoal;
}

}  // namespace qf
