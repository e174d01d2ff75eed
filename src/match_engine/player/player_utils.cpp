#include "match_engine/player/player_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match_engine/geometry.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_sorts.h"
#include "match_engine/trigonometry.h"

namespace qf::PlayerUtils {
namespace {

using namespace Qen::Const;

constexpr double WING_MIDDLE_X = (HALFSPACE_MAX_X + FIELD_HALF_WIDTH) / 2;
constexpr double HALFSPACE_MIDDLE_X = (HALFSPACE_MIN_X + HALFSPACE_MAX_X) / 2;

/// How far inside the posts shots are aimed.
constexpr double POST_MARGIN = 1;

double GetLaneMiddle(FinalThirdArea area) {
    switch (area) {
        case FinalThirdArea::LEFT:
            return -WING_MIDDLE_X;
        case FinalThirdArea::HALFLEFT:
            return -HALFSPACE_MIDDLE_X;
        case FinalThirdArea::HALFRIGHT:
            return HALFSPACE_MIDDLE_X;
        case FinalThirdArea::RIGHT:
            return WING_MIDDLE_X;
        default:
            return 0;
    }
}

constexpr int MAX_CHASE_LOOKAHEAD_TICKS = 500;

/// Within these speeds the squares of a chase keep their full precision.
constexpr double MIN_CHASER_SPEED = 1e-100;
constexpr double MAX_CHASER_SPEED = 1e100;

/// Relative, and far wider than the rounding of a root and a division, below 1e-15.
constexpr double CHASE_MARGIN = 1e-9;

/// Over the sum of the coordinates' sizes: far more than rounding can move a distance of a chase.
constexpr double CHASE_ROUNDING = 16 * std::numeric_limits<double>::epsilon();

double SizeSum(const Vector3& v) {
    return std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
}

/// A chase tick by tick, as `FindCutOffPoint` plays it, which skips the ticks that surely change nothing.
///
/// Tick by tick, a tick ends the search when the root of its squared distance, over the speed, is at most
/// the tick (reached), or exceeds it by more than it did in the first tick (given up). Distances that clear
/// both with `CHASE_MARGIN` to spare decide the same without the root and the division. And since the true
/// distance to a straight run is a convex function of time, its tangent at a tick bounds the later
/// distances from below, and the run's speed bounds them from above; so while a faster chaser's distances
/// stay clear by more than rounding could move them, whole stretches of ticks can be passed over.
class Chase {
public:
    Chase(const Vector3& start, const Vector3& stride, const Vector3& chaser, double speed)
        : start(start),
          stride(stride),
          chaser(chaser),
          speed(speed),
          fixedSize(SizeSum(start) + SizeSum(chaser)),
          strideSize(SizeSum(stride)) {
        canSkip = speed >= MIN_CHASER_SPEED && speed <= MAX_CHASER_SPEED &&
                  std::isfinite(fixedSize + strideSize * MAX_CHASE_LOOKAHEAD_TICKS) &&
                  Length(stride) * (1 + CHASE_MARGIN) < speed * (1 - CHASE_MARGIN * 1000);
    }

    Vector3 Find() {
        double firstDelay = 0;
        for (int tick = 1; tick <= MAX_CHASE_LOOKAHEAD_TICKS; ++tick) {
            const Vector3 point = start + stride * tick;
            const double distance2 = Distance2(point, chaser);
            if (tick > 1 && distance2 > Squared(tick * speed) * (1 + CHASE_MARGIN) &&
                distance2 < Squared((firstDelay + tick) * speed) * (1 - CHASE_MARGIN)) {
                if (canSkip) {
                    tick += CountSureTicks(tick, point, firstDelay);
                }
                continue;
            }
            // A frozen chaser divides by 0: it needs for ever, as it should.
            const double ticksNeeded = std::sqrt(distance2) / speed;
            if (ticksNeeded <= tick) {
                return point;
            }
            const double delay = ticksNeeded - tick;
            if (tick == 1) {
                firstDelay = delay;
                canSkip = canSkip && std::isfinite(firstDelay);
            } else if (delay > firstDelay) {
                break;
            }
        }
        return start;
    }

private:
    /// The bound on the rounding of the distance in a tick.
    double Rounding(double tick) const { return CHASE_ROUNDING * (fixedSize + strideSize * tick); }

    /// How many of the ticks after this one, which goes on, surely go on too.
    int CountSureTicks(int tick, const Vector3& point, double firstDelay) const {
        const Vector3 offset = point - chaser;
        const double distance = Length(offset);
        const double rounding = Rounding(tick);

        // The tangent, less what rounding could add to its slope, which is the most where the chaser is near.
        const double dot = offset.x * stride.x + offset.y * stride.y + offset.z * stride.z;
        const double slope = dot / distance - strideSize * (rounding / distance + CHASE_ROUNDING);
        const double reachSpeed = speed * (1 + 2 * CHASE_MARGIN);
        const double reachGap = distance - 2 * rounding - reachSpeed * tick;
        const double reachClosing = reachSpeed + CHASE_ROUNDING * strideSize - slope;
        // The run, slower than the chaser, never gets away further than it does here.
        const double giveUpGap =
            speed * (1 - 2 * CHASE_MARGIN) * (firstDelay + tick) - distance - 2 * rounding;
        if (!(reachGap > 0 && giveUpGap > 0 && reachClosing > 0)) {
            return 0;
        }
        const double ticks = std::min(reachGap / reachClosing * (1 - CHASE_MARGIN),
                                      static_cast<double>(MAX_CHASE_LOOKAHEAD_TICKS - tick));
        return ticks >= 1 ? static_cast<int>(ticks) : 0;
    }

    const Vector3 start;
    const Vector3 stride;
    const Vector3 chaser;
    const double speed;
    const double fixedSize;
    const double strideSize;
    bool canSkip = false;
};

/// Relative to the coordinates of a lane; its rounding stays below 1e-15.
constexpr double LANE_ROUNDING = 1e-12;

/// The column or row that a coordinate between -`halfExtent` and +`halfExtent` falls in.
int FindZoneBand(double coordinate, double halfExtent, double halvedBandSize, int bandCount) {
    const double halved = Utils::Clamp((coordinate + halfExtent) * 0.5, 0, halfExtent);
    return std::min(static_cast<int>(halved / halvedBandSize), bandCount - 1);
}

}  // namespace

Vector3 GetGoalPosition(const Qen::Team& team) {
    return {0, -FIELD_HALF_HEIGHT * team.yMultiply, 0};
}

bool IsInFinalThird(const Vector3& target, int yMultiply) {
    return yMultiply > 0 ? target.y > FINAL_THIRD_Y : target.y < -FINAL_THIRD_Y;
}

FinalThirdArea GetCurrentFinalThird(const Vector3& target, int xMultiply, int yMultiply) {
    const double x = target.x * xMultiply;
    if (!IsInFinalThird(target, yMultiply) || std::abs(x) > FIELD_HALF_WIDTH) {
        return FinalThirdArea::NONE;
    }
    if (x < -HALFSPACE_MAX_X) {
        return FinalThirdArea::LEFT;
    }
    if (x < -HALFSPACE_MIN_X) {
        return FinalThirdArea::HALFLEFT;
    }
    if (x < HALFSPACE_MIN_X) {
        return FinalThirdArea::CENTER;
    }
    return x < HALFSPACE_MAX_X ? FinalThirdArea::HALFRIGHT : FinalThirdArea::RIGHT;
}

bool IsPositionInFinalThirdArea(const Vector3& target, int xMultiply, int yMultiply,
                                FinalThirdArea preferArea) {
    return GetCurrentFinalThird(target, xMultiply, yMultiply) == preferArea;
}

Vector3 FindFinalThirdTarget(FinalThirdArea area, int xMultiply, int yMultiply) {
    return {xMultiply * GetLaneMiddle(area), -FIELD_HALF_HEIGHT * yMultiply, 0};
}

FieldSide GetPositionSide(double x, int xMultiply) {
    if (x * xMultiply < -HALFSPACE_MIN_X) {
        return FieldSide::LEFT;
    }
    return x * xMultiply > HALFSPACE_MIN_X ? FieldSide::RIGHT : FieldSide::CENTER;
}

uint32_t FindCurrentZone(const Vector3& pos, bool isTopTeam) {
    const double mirror = isTopTeam ? -1 : 1;
    const int column = FindZoneBand(mirror * pos.x, FIELD_HALF_WIDTH, VERTICAL_LINE_SPACE, FIELD_ZONE_COL);
    const int row = FindZoneBand(-mirror * pos.y, FIELD_HALF_HEIGHT, HORIZONTAL_LINE_SPACE, FIELD_ZONE_ROW);
    return column + FIELD_ZONE_COL * row + 1;
}

Vector3 GetPointInCircleLine2D(const Vector3& center, double radius, double degree) {
    return {center.x + Utils::Cos(degree) * radius, center.y + Utils::Sin(degree) * radius, 0};
}

Vector3 GetDirectionFromDegree(double degree, double angle) {
    return {Utils::Cos(degree), Utils::Sin(degree), Utils::Cos(angle)};
}

bool CanInterceptBall(const Vector3& opponent, const Vector3& a, const Vector3& b, double distance2) {
    const double length2 = Distance2(b, a, true);
    if (length2 == 0) {
        return false;
    }
    const Vector3 lane = b - a;
    const double along = ((opponent.x - a.x) * lane.x + (opponent.y - a.y) * lane.y) / length2;
    return along >= 0 && along <= 1 && Distance2(opponent, a + lane * along, true) <= distance2;
}

bool IsLaneFree(const Qen::Team& opponent, const Vector3& from, const Vector3& to, double range) {
    // Outside the lane's box, widened by the range and by far more than rounding, nobody can reach the ball.
    const double reach =
        std::abs(range) + 1 +
        LANE_ROUNDING * (std::abs(from.x) + std::abs(to.x) + std::abs(from.y) + std::abs(to.y));
    const double left = std::min(from.x, to.x) - reach;
    const double right = std::max(from.x, to.x) + reach;
    const double bottom = std::min(from.y, to.y) - reach;
    const double top = std::max(from.y, to.y) + reach;
    return std::none_of(opponent.player.begin(), opponent.player.end(), [&](const Player* player) {
        const Vector3& position = player->GetPosition();
        const bool isOutside =
            position.x < left || position.x > right || position.y < bottom || position.y > top;
        return !isOutside && CanInterceptBall(position, from, to, Squared(range));
    });
}

Vector3 FindBestShootDirection(const Player& player, const Qen::Team& opponent, double diffX) {
    const Vector3 goal = GetGoalPosition(player.GetTeam());
    const PlayerList keepers =
        opponent.player.Filter([](const Player* other) { return other->GetRole() == Role::GK; });
    if (keepers.empty()) {
        return goal;
    }

    const Vector3& keeper = keepers.front()->GetPosition();
    const double post = opponent.goal->Width() / 2;
    Vector3 best = goal;
    // The spots along the goal line, as every peer steps them.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double x = POST_MARGIN - post; x < post - POST_MARGIN; x += diffX) {
        const Vector3 spot{x, goal.y, 0};
        if (Distance2(spot, keeper) > Distance2(best, keeper) &&
            IsLaneFree(opponent, player.GetPosition(), spot, INTERCEPT_RANGE)) {
            best = spot;
        }
    }
    return best;
}

Vector3 FindCutOffPoint(const Vector3& start, const Vector3& stride, const Vector3& chaser, double speed) {
    return Chase(start, stride, chaser, speed).Find();
}

PlayerDistance FindClosestPlayer(const Qen::Team& team, const Vector3& target, const Player* except) {
    PlayerDistance closest{team.player.front(), std::numeric_limits<double>::max()};
    for (Player* player : team.player) {
        const double distance2 = Distance2(player->GetPosition(), target);
        if (player != except && distance2 < closest.distance) {
            closest = {player, distance2};
        }
    }
    return closest;
}

PlayerList FindPlayerInRange(const Qen::Team& team, const Vector3& target, double range,
                             const Player* except) {
    return Utils::SortPlayerByDistanceWithin(team.player, target,
                                             [&](const Player* player, double distance2) {
                                                 return player != except && distance2 < Squared(range);
                                             });
}

}  // namespace qf::PlayerUtils
