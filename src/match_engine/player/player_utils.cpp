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
    return std::none_of(opponent.player.begin(), opponent.player.end(), [&](const Player* player) {
        return CanInterceptBall(player->GetPosition(), from, to, Squared(range));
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
    const PlayerList inRange = team.player.Filter([&](const Player* player) {
        return player != except && Distance2(player->GetPosition(), target) < Squared(range);
    });
    return Utils::SortPlayerByDistance(inRange, target);
}

}  // namespace qf::PlayerUtils
