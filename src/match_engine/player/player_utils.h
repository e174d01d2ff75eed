#pragma once

// The geometry behind players' decisions. Nothing here changes a player or draws a random number.

#include <cstdint>

#include "match_engine/const.h"
#include "match_engine/enums.h"
#include "match_engine/team.h"
#include "match_engine/vector3.h"

namespace qf {

struct PlayerDistance {
    Player* player = nullptr;
    double distance = 0;  ///< Squared.
};

namespace PlayerUtils {

/// The centre of the goal line that the team attacks.
Vector3 GetGoalPosition(const Qen::Team& team);

/// Whether the point is in the last 140 units at the team's own end.
bool IsInFinalThird(const Vector3& target, int yMultiply);
FinalThirdArea GetCurrentFinalThird(const Vector3& target, int xMultiply, int yMultiply);
bool IsPositionInFinalThirdArea(const Vector3& target, int xMultiply, int yMultiply,
                                FinalThirdArea preferArea);

/// The middle of an area's lane on the attacked goal line.
Vector3 FindFinalThirdTarget(FinalThirdArea area, int xMultiply, int yMultiply);

FieldSide GetPositionSide(double x, int xMultiply);

/// The zone, 1 to 18, counted in rows of three from the team's own goal line. The top team is team 1.
uint32_t FindCurrentZone(const Vector3& pos, bool isTopTeam);

/// The other team's number for a zone.
constexpr uint32_t MirrorZone(uint32_t zone) {
    return Qen::Const::MAX_ZONE + 1 - zone;
}

// These two read their "degrees" as radians. Converting them would change the match that a seed gives.
Vector3 GetPointInCircleLine2D(const Vector3& center, double radius, double degree);
Vector3 GetDirectionFromDegree(double degree, double angle);

/// Whether `opponent` stands beside the segment from `a` to `b`, within the root of `distance2`.
bool CanInterceptBall(const Vector3& opponent, const Vector3& a, const Vector3& b, double distance2);

/// Whether no opponent can intercept a ball played from `from` to `to`.
bool IsLaneFree(const Qen::Team& opponent, const Vector3& from, const Vector3& to, double range);

/// The free spot of the goal line farthest from the keeper, tried every `diffX`; else the goal's centre.
Vector3 FindBestShootDirection(const Player& player, const Qen::Team& opponent, double diffX);

/// Where a chaser at `speed` a tick first meets a run from `start` by `stride` a tick: the first of the next
/// 500 ticks' points that it can reach in time, or `start` when it can't, or when it falls further behind
/// than after the first tick.
Vector3 FindCutOffPoint(const Vector3& start, const Vector3& stride, const Vector3& chaser, double speed);

/// Of players equally near, the first in the team.
PlayerDistance FindClosestPlayer(const Qen::Team& team, const Vector3& target, const Player* except);

/// The players strictly within `range`, nearest first.
PlayerList FindPlayerInRange(const Qen::Team& team, const Vector3& target, double range,
                             const Player* except);

}  // namespace PlayerUtils
}  // namespace qf
