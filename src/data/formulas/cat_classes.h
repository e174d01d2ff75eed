// The small classifications that screens share: a cat's class and rarity, arena bands, and their text keys.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/enums.h"

namespace qf {

enum class ArenaRankingType {
    RANK_1,
    RANK_2,
    RANK_3,
    RANK_TOP_10,
    RANK_TOP_50,
    RANK_TOP_100,
    RANK_TOP_10_PERCENT,
    RANK_DEFAULT
};

namespace Utility {

CatClass GetCatClassFromArchetype(Archetype archetype);
RoleBadge ConvertCatClassToRoleBadge(CatClass catClass);
RoleBadge ConvertArchetypeToRoleBadge(Archetype archetype);
RoleBadge GetRoleBadgeFromRoleString(const std::string& roleStr);

Rarity GetRarityFromRank(uint32_t rank);
ArenaRankingType GetArenaRankingTypeFromRank(int rank);

/// Text keys.
std::string GetCatStatName(CatStatType stat);
std::string GetArhetypeText(Archetype archetype);

uint32_t GetFusionCellCost(uint32_t rank);
/// How full a cat's energy bar is.
float GetEnergy(uint32_t energy);

}  // namespace Utility
}  // namespace qf
