// The figures that screens show for a cat or a team: power in a role, and the radar chart.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/formulas/cat_stats.h"

namespace qf {
namespace CombineData {

/// Negative for a cat below the stat minimums.
int CalculateRoleBadgePower(RoleBadge role, const PlayerAttributes& pa);
int CalculateFormationRoleBadgePower(RoleBadge role, const CatStats& totalAttributes);
/// With the side bonus of the role.
int CalculateFormationRolePower(Role role, const CatStats& totalAttributes);

/// How well the stats suit each role family, from 0 to about 1, in the order ST, CM, CB, GK, WB, WM.
std::array<float, 6> NormalizeStatsToRadarChart(const CatStats& stats);

}  // namespace CombineData

namespace Utility {

/// The power of a cat in its own role family; never below 0.
uint32_t GetCombatPower(Archetype archetype, const CatStats& stats,
                        const std::vector<wire::CatEquipment>& equipments, const Database& database);

/// The power of each cat in its position, without side bonus; never below 0.
uint32_t GetInGameTeamPower(const wire::InGameTeam& team, const Database& database);
/// The power of each cat in its position's role with the role's side bonus, as the team set-up shows a
/// team; never below 0.
uint32_t GetInGameTeamLineUpPower(const wire::InGameTeam& team, const Database& database);

}  // namespace Utility
}  // namespace qf
