// The stat and power formulas, applied to the current player and database.
#pragma once

#include <cstdint>
#include <vector>

#include "data/formulas/power.h"
#include "data/store/user_data.h"

namespace qf::Utility {

CatStats CombineEquipmentStats(const std::vector<wire::CatEquipment>& equipments);
CatStats GetTotalStat(const CatStats& stats, const std::vector<wire::CatEquipment>& equipments);
uint32_t GetCombatPower(Archetype archetype, const CatStats& stats,
                        const std::vector<wire::CatEquipment>& equipments = {});
uint32_t GetInGameTeamPower(const wire::InGameTeam& team);

/// The power of a preset team, with side bonuses; 0 when there is no such preset. Throws when the preset
/// names a formation or a cat that the player does not have.
int GetTeamPower(int slot);

/// Six empty pieces for a slot without a cat.
std::vector<wire::CatEquipment> GetCatEquipmentBySlot(uint32_t slot);

/// The cat that stands in an empty team place; its id and its slot are both 65535.
UserData::CatData GetDefaultCatData();

const table::Talents* GetTalentDictByArchetype(Archetype archetype);

}  // namespace qf::Utility
