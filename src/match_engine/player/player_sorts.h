#pragma once

// The orders in which players consider each other.

#include <array>
#include <cstdint>
#include <span>

#include "match_engine/const.h"
#include "match_engine/enums.h"
#include "match_engine/list_sort.h"
#include "match_engine/player/player.h"
#include "match_engine/team.h"

namespace qf {

class Ball;

/// Who stands in one zone of the pitch.
struct ZoneInfo {
    uint32_t zone = 0;
    PlayerList myPlayer;
    PlayerList oppPlayers;

    int OpponentSurplus() const {
        return static_cast<int>(oppPlayers.size()) - static_cast<int>(myPlayer.size());
    }
};

namespace Utils {

/// The team's players who are not recovering, without `except`, in slot order.
PlayerList FindReadyPlayers(const Qen::Team& team, const Player* except);

/// Nearest first.
PlayerList SortPlayerByDistance(const PlayerList& players, const Vector3& point);

/// Those that `keep` accepts, given each one and its squared distance, nearest first.
template <typename Keep>
PlayerList SortPlayerByDistanceWithin(const PlayerList& players, const Vector3& point, Keep keep) {
    // Left unfilled beyond what is kept: this runs many times a tick, and clearing it cost more than the
    // sort.
    struct Keyed {
        Player* player;
        double distance2;
    };
    std::array<Keyed, Qen::Const::MAX_PLAYER> keyed;
    size_t count = 0;
    for (Player* player : players) {
        const double distance2 = Distance2(player->GetPosition(), point);
        if (keep(player, distance2)) {
            keyed[count++] = {player, distance2};
        }
    }
    const std::span<Keyed> kept(keyed.data(), count);
    Sort(kept, [](const Keyed& a, const Keyed& b) { return a.distance2 >= b.distance2; });

    PlayerList sorted;
    for (const Keyed& entry : kept) {
        sorted.push_back(entry.player);
    }
    return sorted;
}
PlayerList SortPlayerByDistanceToBall(const PlayerList& players, const Ball& ball);

/// Most advanced first, for players of `team`.
PlayerList SortPlayerByForwardPosition(PlayerList players, const Qen::Team& team);

/// Moves to the front those whose mirrored x is exactly the side's number, -1 to 2.
PlayerList SortPlayerBySide(const PlayerList& players, FieldSide side, int xMultiply);

/// Zones 1 to 18 for team `t0`. Its own players are placed by team 0's numbering, and those of `t1` by
/// the mirror of their own.
std::array<ZoneInfo, Qen::Const::MAX_ZONE> FindZoneInfo(const Qen::Team& t0, const Qen::Team& t1);

}  // namespace Utils
}  // namespace qf
