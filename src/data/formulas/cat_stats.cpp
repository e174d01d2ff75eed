/*
 * Turns a cat's stat array into named attributes, adds equipment and side bonus, and totals attack
 * and defence. ATTRIBUTE_STATS links fields to stats, and both the conversion and the summing of
 * attributes walk it. Equipment is summed in array form and joined to the cat's own stats by
 * GetTotalStat, while the side bonus is added to named attributes by WithSideBonus.
 */
#include "data/formulas/cat_stats.h"

#include <algorithm>
#include <cstdlib>

#include "data/tables/wrapping_sum.h"
#include "match_engine/const.h"

namespace qf {
namespace {

using enum CatStatType;

// A field without a row here would stay 0 after conversion and be dropped from sums, so a new
// attribute needs one. Note that PreferDribble is read from DRIBBLING and Dribble from DRIBBLE.
constexpr std::pair<int PlayerAttributes::*, CatStatType> ATTRIBUTE_STATS[]{
    {&PlayerAttributes::WalkSpeed, WALK},
    {&PlayerAttributes::WalkWithBall, WALK_WITH_BALL},
    {&PlayerAttributes::DivingSpeed, DIVE_SPEED},
    {&PlayerAttributes::Composure, COMPOSURE},
    {&PlayerAttributes::Dribble, DRIBBLE},
    {&PlayerAttributes::Finishing, FINISHING},
    {&PlayerAttributes::FirstTouch, FIRST_TOUCH},
    {&PlayerAttributes::SideProficient, SIDE_PROF},
    {&PlayerAttributes::Intercept, INTERCEPT},
    {&PlayerAttributes::Marking, MARKING},
    {&PlayerAttributes::Passing, PASSING},
    {&PlayerAttributes::Recovery, RECOVERY},
    {&PlayerAttributes::Saving, SAVING},
    {&PlayerAttributes::ShootPrecision, SHOOT_PRECISION},
    {&PlayerAttributes::Stamina, STAMINA},
    {&PlayerAttributes::Tackling, TACKLING},
    {&PlayerAttributes::PassRisk, PASS_RISK},
    {&PlayerAttributes::PreferDribble, DRIBBLING},
    {&PlayerAttributes::ShootDistance, SHOOT_DISTANCE},
};

/// Of a role or a foot. The product of two is 1 when they agree and -1 when they do not.
enum Flank { LEFT = -1, NEITHER = 0, RIGHT = 1 };

Flank FlankOf(Role role) {
    if (role == Role::LB || role == Role::LM || role == Role::LW) {
        return LEFT;
    }
    return role == Role::RB || role == Role::RM || role == Role::RW ? RIGHT : NEITHER;
}

// Between the two thresholds there is no bonus. On a threshold it is 1, and it grows by 1 for each
// whole interval beyond. Two intervals past the right threshold give 3 to a role on the right, -3
// to one on the left and 0 to a role on neither flank.
int SideBonus(Role role, int sideProficient) {
    using namespace Qen::Const;
    if (sideProficient > LEFT_PROFICIENT_MIN && sideProficient < RIGHT_PROFICIENT_MIN) {
        return 0;
    }
    const Flank foot = sideProficient <= LEFT_PROFICIENT_MIN ? LEFT : RIGHT;
    const int64_t threshold = foot == LEFT ? LEFT_PROFICIENT_MIN : RIGHT_PROFICIENT_MIN;
    const int steps = static_cast<int>(std::abs(sideProficient - threshold) / PROFICIENT_BUFF_INTERVAL);
    return (steps + 1) * foot * FlankOf(role);
}

Utility::StatPairs PairsOf(const CatStats& stats, std::initializer_list<CatStatType> types) {
    Utility::StatPairs pairs;
    for (const CatStatType type : types) {
        // The neighbour is read with a checked access, so an array that ends at the requested stat
        // throws.
        pairs[type] = {StatOf(stats, type), stats.at(static_cast<std::size_t>(type) + 1)};
    }
    return pairs;
}

int SumOfFirsts(const Utility::StatPairs& pairs) {
    // Summed as unsigned, where overflow wraps instead of being undefined, and converted to int at
    // the end.
    uint32_t sum = 0;
    for (const auto& [type, values] : pairs) {
        sum += values.front();
    }
    return static_cast<int>(sum);
}

}  // namespace

namespace CombineData {

PlayerAttributes ConvertCatStatsDatatoPlayeAttributes(const CatStats& stats) {
    PlayerAttributes attributes;
    for (const auto& [field, stat] : ATTRIBUTE_STATS) {
        attributes.*field = static_cast<int>(StatOf(stats, stat));
    }
    return attributes;
}

PlayerAttributes CombinePlayerAttributes(const std::vector<PlayerAttributes>& attributes) {
    PlayerAttributes sum;
    for (const PlayerAttributes& part : attributes) {
        for (const auto& [field, stat] : ATTRIBUTE_STATS) {
            AddWrapping(sum.*field, part.*field);
        }
    }
    return sum;
}

CatStats CombineEquipmentStats(const std::vector<wire::CatEquipment>& equipments, const Database& database) {
    CatStats sum(CAT_STAT_COUNT);
    for (const wire::CatEquipment& piece : equipments) {
        const Database::EquipmentEntry row = database.MapIdToEquipmentEntry(piece.id);
        for (const auto& [stat, byRank] : row.Stats) {
            // Ranks count from 1 and the list from 0, so rank 1 reads the first entry. Rank 0
            // turns into a huge index, which the checked access rejects.
            sum.at(static_cast<std::size_t>(stat)) += byRank.at(piece.rank - 1);
        }
    }
    return sum;
}

PlayerAttributes GetPlayerAttributeBuffFromRole(Role role, int sideProficient) {
    const int bonus = SideBonus(role, sideProficient);
    return {
        .Finishing = bonus, .Intercept = bonus, .Passing = bonus, .ShootPrecision = bonus, .Tackling = bonus};
}

PlayerAttributes WithSideBonus(const PlayerAttributes& attributes, Role role) {
    // The buff fills five fields and leaves the rest 0, so the sum changes nothing else. With a
    // bonus of 2, a Passing of 80 becomes 82, and WalkSpeed and SideProficient stay as they were.
    return CombinePlayerAttributes(
        {attributes, GetPlayerAttributeBuffFromRole(role, attributes.SideProficient)});
}

}  // namespace CombineData

namespace Utility {

CatStats GetTotalStat(const CatStats& stats, const std::vector<wire::CatEquipment>& equipments,
                      const Database& database) {
    CatStats total = CombineData::CombineEquipmentStats(equipments, database);
    // Cut to the shorter of the two arrays so that the loop can index both; a short stats array
    // therefore gives an equally short total.
    total.resize(std::min(total.size(), stats.size()));
    for (std::size_t i = 0; i < total.size(); ++i) {
        total[i] += stats[i];
    }
    return total;
}

StatPairs GetAttackStats(const CatStats& stats) {
    return PairsOf(stats, {PASSING, DRIBBLE, INTERCEPT, TACKLING});
}

StatPairs GetDefenseStats(const CatStats& stats) {
    return PairsOf(stats, {INTERCEPT, TACKLING, WALK, COMPOSURE});
}

int GetTotalAttack(const CatStats& stats) {
    return SumOfFirsts(GetAttackStats(stats));
}

int GetTotalDefense(const CatStats& stats) {
    return SumOfFirsts(GetDefenseStats(stats));
}

int GetAllPower(const CatStats& stats) {
    // INTERCEPT and TACKLING belong to both sets, so they count twice here.
    return WrappingSum(GetTotalAttack(stats), GetTotalDefense(stats));
}

}  // namespace Utility
}  // namespace qf
