/*
 * Plain values with no behaviour: the settings that a player's decisions read, nested in the data
 * from which a player is built.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match_engine/enums.h"
#include "match_engine/team_data.h"

namespace qf {

/// A `PlayerEntry` in the form that a player keeps it.
struct PlayerParams {
    std::vector<uint32_t> defenseZone;
    WithTheBall withTheBall;
    std::array<int, 2> attackRangeX{};
    std::array<int, 2> attackRangeY{};
    std::array<int, 2> defRangeX{};
    std::array<int, 2> defRangeY{};
    uint32_t chaseRange = 0;
    uint32_t coverRange = 0;
    uint32_t passBallTriggerRange = 0;
    // Player::SortBy matches this by exact name, and a name it doesn't know gives the forward
    // order.
    std::string passBallSortBy;
    FieldSide passBallSide = FieldSide::NONE;
    uint32_t passBallFilterRange = 0;
    uint32_t passBallFilterNumber = 0;
    uint32_t passBallMinDistance = 0;
    uint32_t passBallMaxDistance = 0;
    // How many calls the "pass" option waits before it passes; 0 passes at once.
    uint32_t passBallWaitCounter = 0;
    // In the team's own numbering, so team 1 compares these with mirrored zone numbers.
    std::vector<uint32_t> passBallPreferZone;
    uint32_t preferTackle = 0;
    Preferences preferences;
    SupportPositionParams supportPosition;
    PlayerStats stats;
    PlayerStats equipmentStats;
};

struct PlayerBuildData {
    Role role = Role::NONE;
    LineUnit lineUnit = LineUnit::NONE;
    int number = 0;
    std::array<int, 2> origin{};  ///< On the pitch: already mirrored for team 1.
    uint32_t energy = 0;
    PlayerParams playerParams;
};

}  // namespace qf
