/*
 * Pins the results of the power formulas, the radar chart and the class lookups to fixed numbers,
 * so a changed weight, limit or band shows as a failed value. Most power cases start from one of
 * two stat sets, all zeros or MIXED, and later tests reuse the results of the first: 1238, 1865
 * and -545 return as parts of combat and team power. The equipment and team cases build a small
 * database of their own, so changes to the game's tables do not move them.
 */
#include "data/formulas/power.h"

#include <gmock/gmock.h>

#include "data/formulas/cat_classes.h"

namespace qf {
namespace {

using namespace testing;
using namespace CombineData;
using enum CatStatType;

// Stats that are not named stay 0, and a stat named twice keeps the last value.
CatStats Stats(std::initializer_list<std::pair<CatStatType, uint32_t>> values) {
    CatStats stats(CAT_STAT_COUNT);
    for (const auto& [stat, value] : values) {
        stats[static_cast<std::size_t>(stat)] = value;
    }
    return stats;
}

/// Every stat differs, so that a weight on the wrong one shows.
const CatStats MIXED{11, 23, 37, 41, 53, 67, 79, 83, 150, 127, 29, 31, 3333, 43, 19, 30, 60, 120, 70};

TEST(Power, OfEachRoleFamily) {
    const std::tuple<RoleBadge, int, int> CASES[]{
        {RoleBadge::NONE, -485, 1520}, {RoleBadge::GK, -545, 2097}, {RoleBadge::CB, -555, 1952},
        {RoleBadge::WB, -915, 1865},   {RoleBadge::CM, -555, 1238}, {RoleBadge::WM, -845, 1395},
        {RoleBadge::ST, -485, 1378},
    };
    for (const auto& [badge, ofZeros, ofMixed] : CASES) {
        EXPECT_EQ(CalculateFormationRoleBadgePower(badge, Stats({})), ofZeros);
        EXPECT_EQ(CalculateFormationRoleBadgePower(badge, MIXED), ofMixed);
    }
    EXPECT_EQ(CalculateFormationRoleBadgePower(RoleBadge::CB, Stats({{STAMINA, 2499}})), -180);
    // 1865 is the WB result above; going by role adds 85 for these stats.
    EXPECT_EQ(CalculateFormationRolePower(Role::LB, MIXED), 1865 + 85);
    // One stat short of the 19 in MIXED, which must throw.
    EXPECT_THROW(CalculateFormationRolePower(Role::LB, CatStats(18)), std::out_of_range);
}

TEST(Power, TheSideBonusFollowsTheFoot) {
    // Feet from 45 to 55 are neutral. The rows fit one point for every three beyond that, rounded
    // up: 30 is 15 short of 45 and gives 5, 44 gives 1. The sign turns with the side.
    const std::tuple<Role, int, int> CASES[]{
        {Role::LB, 45, 0}, {Role::RB, 55, 0}, {Role::LB, 44, 1},    {Role::RB, 44, -1}, {Role::RW, 56, 1},
        {Role::LM, 30, 5}, {Role::LM, 0, 15}, {Role::LW, 100, -15}, {Role::LCM, 0, 0},  {Role::GK, 100, 0},
    };
    for (const auto& [role, foot, bonus] : CASES) {
        EXPECT_EQ(GetPlayerAttributeBuffFromRole(role, foot).Passing, bonus) << foot;
    }
}

TEST(Power, EquipmentCountsByRankAndUnsignedPowersStopAtZero) {
    table::Tables tables;
    // Passing rises by 1, 3 or 5 at ranks 1, 2 and 3, so {1, 2} turns 10 into 13. Rank 0 throws.
    tables.equipmentEntry.TryAdd(1, {1, {{PASSING, {1, 3, 5}}}});
    tables.formationEntry.TryAdd(1, {.RoleInfo = {{"GK"}, {"LB"}}});
    const Database database(tables);

    EXPECT_THAT(Utility::GetTotalStat({10, 20}, {{1, 2}, {0, 0}}, database), ElementsAre(13, 20));
    EXPECT_THROW(CombineEquipmentStats({{1, 0}}, database), std::out_of_range);
    EXPECT_EQ(Utility::GetCombatPower(Archetype::BALANCE, MIXED, {{1, 3}}, database), 1238U + 7 * 5);
    EXPECT_EQ(Utility::GetCombatPower(Archetype::BALANCE, Stats({}), {}, database), 0U);

    // The weak keeper's -545 counts against the team, 1865 - 545 = 1320; only the total stops at
    // 0.
    const wire::InGameCat weak{.stats = Stats({})};
    EXPECT_EQ(Utility::GetInGameTeamPower({.players = {weak, {.stats = MIXED}}, .formation = 1}, database),
              1865U - 545);
    EXPECT_EQ(Utility::GetInGameTeamPower({.players = {weak, weak}, .formation = 1}, database), 0U);
    EXPECT_EQ(Utility::GetAllPower(MIXED), (11 + 37 + 53 + 79) + (53 + 79 + 150 + 29));
}

TEST(RadarChart, CapsSkillsAndCountsNothingBelowAMinimum) {
    EXPECT_THAT(NormalizeStatsToRadarChart(Stats({{STAMINA, 2400}, {WALK, 99}})), Each(0));
    EXPECT_FLOAT_EQ(NormalizeStatsToRadarChart(Stats({{FINISHING, 400}, {COMPOSURE, 150}}))[0],
                    0.4F + 1.5F * 0.15F);
    EXPECT_THAT(NormalizeStatsToRadarChart(MIXED),
                Pointwise(FloatNear(1e-4F), {0.217F, 0.17516F, 0.35666F, 0.35649F, 0.33315F, 0.19148F}));
}

TEST(CatClasses, BandsEndWhereTheyShould) {
    // One digit per archetype, so a digit's position is the archetype's number.
    std::string badges;
    for (int archetype = 0; archetype <= 22; ++archetype) {
        badges += std::to_string(
            static_cast<int>(Utility::ConvertArchetypeToRoleBadge(static_cast<Archetype>(archetype))));
    }
    EXPECT_EQ(badges, "66665555444433322110066");

    for (const auto& [rank, band] : {std::pair{0, 0}, {1, 0}, {3, 2}, {10, 3}, {11, 4}, {100, 5}, {101, 7}}) {
        EXPECT_EQ(static_cast<int>(Utility::GetArenaRankingTypeFromRank(rank)), band);
    }
    for (const auto& [rank, rarity] : {std::pair{5U, 0}, {6U, 1}, {15U, 2}, {16U, 3}}) {
        EXPECT_EQ(static_cast<int>(Utility::GetRarityFromRank(rank)), rarity);
    }
    EXPECT_EQ(Utility::GetArhetypeText(Archetype::BOX_TO_BOX), "archetype_box_to_box");
    // A number beyond the stats still gets a name.
    EXPECT_EQ(Utility::GetCatStatName(static_cast<CatStatType>(25)), "stat_25");
}

}  // namespace
}  // namespace qf
