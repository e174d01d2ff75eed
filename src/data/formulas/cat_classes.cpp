/*
 * Sorts archetypes, classes, roles and ranks into the categories that screens show, and builds
 * text keys, mostly from small constant tables. BandOf does the lookup for archetypes, rarities
 * and arena ranks alike, and the archetype's badge is found by way of its class.
 */
#include "data/formulas/cat_classes.h"

#include <array>
#include <utility>

#include "data/tables/enum_text.h"
#include "data/tables/enum_utility.h"
#include "match_engine/const.h"

namespace qf::Utility {
namespace {

/// The first band whose upper end `value` does not exceed.
template <class Value, class Band, std::size_t COUNT>
Band BandOf(Value value, const std::pair<Value, Band> (&bands)[COUNT], Band beyond) {
    // The first match wins, so the bands must be listed by ascending upper end. With the rarity
    // table, rank 7 exceeds 5 but not 10 and gives Rare, while 16 passes all three and gives the
    // fallback.
    for (const auto& [last, band] : bands) {
        if (value <= last) {
            return band;
        }
    }
    return beyond;
}

}  // namespace

CatClass GetCatClassFromArchetype(Archetype archetype) {
    // The lookup compares with <=, not for equality, so the rows must follow the numeric order of
    // Archetype.
    constexpr std::pair<Archetype, CatClass> CLASSES[]{
        {Archetype::PRESSING_FORWARD, CatClass::ST}, {Archetype::DEFENSE_WINGER, CatClass::WF},
        {Archetype::TECHNICAL, CatClass::CM},        {Archetype::PLAYMAKER, CatClass::WB},
        {Archetype::BALL_PLAYING, CatClass::CB},     {Archetype::SWEEPER, CatClass::GK},
        {Archetype::GRUNT_ENEMY, CatClass::GRUNT},
    };
    return BandOf(archetype, CLASSES, CatClass::ST);
}

RoleBadge ConvertCatClassToRoleBadge(CatClass catClass) {
    constexpr std::array BADGES{RoleBadge::ST, RoleBadge::WM, RoleBadge::CM,
                                RoleBadge::WB, RoleBadge::CB, RoleBadge::GK};
    // BADGES is indexed by the enum's number and must keep its order. A negative value becomes a
    // huge index in this cast, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(catClass);
    return index < BADGES.size() ? BADGES[index] : RoleBadge::NONE;
}

RoleBadge ConvertArchetypeToRoleBadge(Archetype archetype) {
    return ConvertCatClassToRoleBadge(GetCatClassFromArchetype(archetype));
}

RoleBadge GetRoleBadgeFromRoleString(const std::string& roleStr) {
    return EnumUtility::ConvertRoleRawToRoleBadge(Utils::GetRole(roleStr));
}

Rarity GetRarityFromRank(uint32_t rank) {
    constexpr std::pair<uint32_t, Rarity> RARITIES[]{
        {5, Rarity::Normal}, {10, Rarity::Rare}, {15, Rarity::SuperRare}};
    return BandOf(rank, RARITIES, Rarity::UltraRare);
}

ArenaRankingType GetArenaRankingTypeFromRank(int rank) {
    using enum ArenaRankingType;
    // Rank 4 passes the three single places and falls in RANK_TOP_10; rank 101 gets RANK_DEFAULT.
    constexpr std::pair<int, ArenaRankingType> BANDS[]{
        {1, RANK_1}, {2, RANK_2}, {3, RANK_3}, {10, RANK_TOP_10}, {50, RANK_TOP_50}, {100, RANK_TOP_100},
    };
    return BandOf(rank, BANDS, RANK_DEFAULT);
}

std::string GetCatStatName(CatStatType stat) {
    return "stat_" + ToLowerAscii(EnumNameOrNumber(stat));
}

std::string GetArhetypeText(Archetype archetype) {
    return "archetype_" + ToLowerAscii(EnumNameOrNumber(archetype));
}

uint32_t GetFusionCellCost(uint32_t rank) {
    constexpr uint32_t CELLS_PER_RANK = 4;
    return rank * CELLS_PER_RANK;
}

float GetEnergy(uint32_t energy) {
    return static_cast<float>(energy) / static_cast<float>(Qen::Const::CAT_MAX_ENERGY);
}

}  // namespace qf::Utility
