/*
 * Derives new player lists from a team's or a caller's list, by filtering, by sorting on a key, or
 * both. The results hold pointers to the same players and leave the source list as it was. Orders
 * can be chained: a side grouping applied after a distance sort keeps the distances in order
 * within each group.
 */
#include "match_engine/player/player_sorts.h"

#include "match_engine/ball.h"
#include "match_engine/list_sort.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf::Utils {

// A null `except` leaves nobody out.
PlayerList FindReadyPlayers(const Qen::Team& team, const Player* except) {
    return team.player.Filter(
        [except](const Player* player) { return player != except && !player->IsRecover(); });
}

PlayerList SortPlayerByDistance(const PlayerList& players, const Vector3& point) {
    return SortPlayerByDistanceWithin(players, point,
                                      [](const Player* /*player*/, double /*distance2*/) { return true; });
}

PlayerList SortPlayerByDistanceToBall(const PlayerList& players, const Ball& ball) {
    return SortPlayerByDistance(players, ball.GetPosition());
}

PlayerList SortPlayerByForwardPosition(PlayerList players, const Qen::Team& team) {
    // Team 1 negates the whole comparison, so its ties fall the other way round.
    const bool attacksDownwards = team.yMultiply > 0;
    Sort(players, [attacksDownwards](const Player* a, const Player* b) {
        // True puts `a` behind `b`. With a positive yMultiply the attacked goal lies at negative
        // y, so a player at y = -50 comes before one at 20.
        return (a->GetPosition().y >= b->GetPosition().y) == attacksDownwards;
    });
    return players;
}

PlayerList SortPlayerBySide(const PlayerList& players, FieldSide side, int xMultiply) {
    const auto isOnSide = [=](const Player* player) {
        return player->GetPosition().x * xMultiply == static_cast<int>(side);
    };
    // Filtering twice instead of sorting keeps the incoming order within both groups.
    PlayerList sorted = players.Filter(isOnSide);
    sorted.Append(players.Filter([&](const Player* player) { return !isOnSide(player); }));
    return sorted;
}

std::array<ZoneInfo, Qen::Const::MAX_ZONE> FindZoneInfo(const Qen::Team& t0, const Qen::Team& t1) {
    std::array<ZoneInfo, Qen::Const::MAX_ZONE> zones;
    uint32_t zone = 0;
    for (ZoneInfo& info : zones) {
        // Zones count from 1, so index 0 holds zone 1. The filters below read the number just
        // raised.
        info.zone = ++zone;
        // Recovering players are counted too, unlike in FindReadyPlayers.
        info.myPlayer =
            t0.player.Filter([&](const Player* player) { return player->GetZone(t0.yMultiply > 0) == zone; });
        info.oppPlayers =
            t1.player.Filter([&](const Player* player) { return player->GetZone(false) == zone; });
    }
    return zones;
}

}  // namespace qf::Utils
