// A cat's stats: as named attributes, with its equipment, and on a flank.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/tables/database.h"
#include "match_engine/enums.h"
#include "net/wire/records.h"

namespace qf {

struct PlayerAttributes {
    int WalkSpeed = 0;
    int WalkWithBall = 0;
    int DivingSpeed = 0;
    int Composure = 0;
    int Dribble = 0;
    int Finishing = 0;
    int FirstTouch = 0;
    int SideProficient = 0;  ///< 0 is left-footed, 100 right-footed.
    int Intercept = 0;
    int Marking = 0;
    int Passing = 0;
    int Recovery = 0;
    int Saving = 0;
    int ShootPrecision = 0;
    int Stamina = 0;
    int Tackling = 0;
    int PassRisk = 0;
    int PreferDribble = 0;
    int ShootDistance = 0;

    bool operator==(const PlayerAttributes&) const = default;
};

namespace CombineData {

/// Throws when a stat is missing.
PlayerAttributes ConvertCatStatsDatatoPlayeAttributes(const CatStats& stats);

PlayerAttributes CombinePlayerAttributes(const std::vector<PlayerAttributes>& attributes);

/// What the equipment adds to each stat. Unknown pieces add nothing; a known one with a rank out of range
/// throws.
CatStats CombineEquipmentStats(const std::vector<wire::CatEquipment>& equipments, const Database& database);

/// The bonus for playing on the flank of the stronger foot, or the penalty for the other one.
PlayerAttributes GetPlayerAttributeBuffFromRole(Role role, int sideProficient);

/// The attributes of a cat that plays in `role`.
PlayerAttributes WithSideBonus(const PlayerAttributes& attributes, Role role);

}  // namespace CombineData

namespace Utility {

CatStats GetTotalStat(const CatStats& stats, const std::vector<wire::CatEquipment>& equipments,
                      const Database& database);

/// Some stats, each with the one that follows it in the array.
using StatPairs = std::map<CatStatType, std::array<uint32_t, 2>>;

StatPairs GetAttackStats(const CatStats& stats);
StatPairs GetDefenseStats(const CatStats& stats);
int GetTotalAttack(const CatStats& stats);
int GetTotalDefense(const CatStats& stats);
int GetAllPower(const CatStats& stats);

}  // namespace Utility
}  // namespace qf
