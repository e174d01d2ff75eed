/*
 * Works out the power of a cat or a team and the six values of the radar chart. For power,
 * equipment is first added to the stats, the result becomes PlayerAttributes, and
 * CalculateRoleBadgePower weighs those with the table row of the role's badge. Power stays signed
 * along this path, and the functions in Utility raise a negative result to 0 at the very end. The
 * chart reads the stat array directly and does not use the weights.
 */
#include "data/formulas/power.h"

#include <algorithm>

#include "data/formulas/cat_classes.h"
#include "data/tables/enum_utility.h"
#include "engine/base/log.h"
#include "match_engine/const.h"
#include "match_engine/enums.h"

namespace qf {
namespace {

using namespace Qen::Const;

/// The points that one point of each attribute is worth in a role family.
struct PowerWeights {
    int speed = 0;  ///< With and without the ball alike.
    int finishing = 0;
    int shooting = 0;  ///< Composure and precision alike.
    int dribble = 0;
    int firstTouch = 0;
    int passing = 0;
    int intercept = 0;
    int marking = 0;
    int tackling = 0;
    int recovery = 0;
    int saving = 0;
    int diving = 0;
    // Hundredths of a point for each point of stamina above the minimum, unlike the whole points
    // of the other weights.
    int staminaPercent = 0;
};

// clang-format off
/// By RoleBadge.
constexpr std::array<PowerWeights, 7> POWER_WEIGHTS{{
    // spd  fin  sho  dri  tch  pas  int  mar  tac  rec  sav  div  sta
    {    2,   3,   1,   3,   3,   3,   3,   3,   3,   1,   3,   0,   5},  // NONE
    {    2,   0,   0,   1,   2,   2,   0,   0,   0,   1,  20,   6,   5},  // GK
    {    1,   1,   1,   1,   1,   1,   3,   9,   9,   2,   0,   0,  15},  // CB
    {    3,   1,   1,   1,   1,   1,   7,   4,   7,   2,   0,   0,  15},  // WB
    {    1,   2,   1,   3,   6,   7,   3,   1,   3,   2,   0,   0,  15},  // CM
    {    4,   4,   2,   7,   3,   3,   1,   1,   2,   1,   0,   0,   5},  // WM
    {    2,  10,   4,   4,   4,   1,   1,   1,   1,   1,   0,   0,   5},  // ST
}};
// clang-format on

/// Speed, diving and stamina count from their minimums.
int64_t WeighAttributes(const PowerWeights& w, const PlayerAttributes& pa) {
    // The value is widened to 64 bits before the subtraction and the product, so neither can
    // overflow an int. A value under its minimum gives negative points and lowers the total.
    const auto points = [](int weight, int64_t value, int minimum = 0) { return weight * (value - minimum); };
    // Only the stamina product is divided by 100, in integers, so the remainder is lost: weight 15
    // at 50 points above the minimum is 750 / 100 = 7.
    const int64_t body = points(w.speed, pa.WalkSpeed, WALK_SPEED_MIN) +
                         points(w.speed, pa.WalkWithBall, WALK_SPEED_WITH_BALL_MIN) +
                         points(w.recovery, pa.Recovery) +
                         points(w.staminaPercent, pa.Stamina, STAMINA_MIN) / 100;
    const int64_t shooting = points(w.finishing, pa.Finishing) + points(w.shooting, pa.Composure) +
                             points(w.shooting, pa.ShootPrecision);
    const int64_t ballPlay =
        points(w.dribble, pa.Dribble) + points(w.firstTouch, pa.FirstTouch) + points(w.passing, pa.Passing);
    const int64_t defence =
        points(w.intercept, pa.Intercept) + points(w.marking, pa.Marking) + points(w.tackling, pa.Tackling);
    const int64_t keeping = points(w.saving, pa.Saving) + points(w.diving, pa.DivingSpeed, DIVING_SPEED_MIN);
    return body + shooting + ballPlay + defence + keeping;
}

uint32_t AtLeastZero(int64_t power) {
    // Clamped before the cast, because a negative number would otherwise become a huge unsigned
    // one.
    return static_cast<uint32_t>(std::max<int64_t>(power, 0));
}

/// Where a stat stands between `low` (0, also when it is below) and `high` (1).
float Share(const CatStats& stats, CatStatType type, uint32_t low, uint32_t high) {
    // The stat is unsigned, so it is raised to low first to keep the subtraction from wrapping.
    // Between 0 and 200, a stat of 50 gives 0.25. There is no upper cap here, and high must differ
    // from low.
    return static_cast<float>(std::max(StatOf(stats, type), low) - low) / static_cast<float>(high - low);
}

}  // namespace

namespace CombineData {

int CalculateRoleBadgePower(RoleBadge role, const PlayerAttributes& pa) {
    const auto index = static_cast<std::size_t>(role);
    // Rows are found by the badge's number, so the table must keep the order of RoleBadge. A badge
    // without a row is logged and counts 0, which leaves a team's sum unchanged.
    if (index >= POWER_WEIGHTS.size()) {
        Log::Warning("Not found role badge {}", static_cast<int>(role));
        return 0;
    }
    return static_cast<int>(WeighAttributes(POWER_WEIGHTS[index], pa));
}

int CalculateFormationRoleBadgePower(RoleBadge role, const CatStats& totalAttributes) {
    return CalculateRoleBadgePower(role, ConvertCatStatsDatatoPlayeAttributes(totalAttributes));
}

int CalculateFormationRolePower(Role role, const CatStats& totalAttributes) {
    // The bonus depends on the SideProficient found in the totals, so equipment that changes this
    // stat can change the bonus too.
    const PlayerAttributes attributes =
        WithSideBonus(ConvertCatStatsDatatoPlayeAttributes(totalAttributes), role);
    return CalculateRoleBadgePower(EnumUtility::ConvertRoleRawToRoleBadge(role), attributes);
}

std::array<float, 6> NormalizeStatsToRadarChart(const CatStats& stats) {
    using enum CatStatType;
    constexpr uint32_t FULL_SKILL = 200;
    // Capped, so a skill of 300 fills the axis no further than one of 200.
    const auto skill = [&](CatStatType type) { return std::min(Share(stats, type, 0, FULL_SKILL), 1.0F); };
    const float fin = skill(FINISHING);
    const float dri = skill(DRIBBLE);
    const float ft = skill(FIRST_TOUCH);
    const float pas = skill(PASSING);
    const float tac = skill(TACKLING);
    const float icp = skill(INTERCEPT);
    const float mar = skill(MARKING);
    const float sav = skill(SAVING);
    const float com = Share(stats, COMPOSURE, 0, COMPOSURE_MAX);
    const float sp = Share(stats, SHOOT_PRECISION, 0, SHOOTING_PRECISION_MAX);
    const float rec = Share(stats, RECOVERY, 0, RECOVERY_MAX);
    const float sta = std::min(Share(stats, STAMINA, STAMINA_MIN, STAMINA_MAX), 1.0F);
    const float wlk = Share(stats, WALK, WALK_SPEED_MIN, WALK_SPEED_MAX);
    const float wwb = Share(stats, WALK_WITH_BALL, WALK_SPEED_WITH_BALL_MIN, WALK_SPEED_WITH_BALL_MAX);
    const float div = Share(stats, DIVE_SPEED, DIVING_SPEED_MIN, DIVING_SPEED_MAX);

    // The weights of each axis add up to 1, so a cat whose shares are all 1 scores about 1
    // everywhere. Full finishing with all other shares at 0 gives 0.4 on the first axis and 0.05
    // on the second and the last.
    return {
        fin * 0.4F + dri * 0.15F + ft * 0.15F + com * 0.15F + sp * 0.15F,
        fin * 0.05F + pas * 0.35F + dri * 0.1F + ft * 0.2F + tac * 0.1F + icp * 0.1F + sta * 0.05F +
            rec * 0.05F,
        tac * 0.4F + mar * 0.4F + icp * 0.1F + sta * 0.05F + rec * 0.05F,
        sav * 0.65F + div * 0.25F + wlk * 0.05F + wwb * 0.05F,
        tac * 0.35F + icp * 0.35F + mar * 0.1F + rec * 0.05F + sta * 0.05F + wlk * 0.05F + wwb * 0.05F,
        fin * 0.05F + com * 0.05F + sp * 0.05F + pas * 0.15F + dri * 0.35F + ft * 0.15F + wlk * 0.1F +
            wwb * 0.1F,
    };
}

}  // namespace CombineData

namespace Utility {

uint32_t GetCombatPower(Archetype archetype, const CatStats& stats,
                        const std::vector<wire::CatEquipment>& equipments, const Database& database) {
    const CatStats total = GetTotalStat(stats, equipments, database);
    // The badge comes from the cat's archetype, not from a position in a formation, and this path
    // adds no side bonus.
    return AtLeastZero(
        CombineData::CalculateFormationRoleBadgePower(ConvertArchetypeToRoleBadge(archetype), total));
}

uint32_t GetInGameTeamPower(const wire::InGameTeam& team, const Database& database) {
    const Database::FormationEntry& formation = database.GetFormation(team.formation);
    // Signed, and clamped once after the loop: a cat at -10 takes a sum of 500 down to 490 instead
    // of counting as 0.
    int64_t power = 0;
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const wire::InGameCat& cat = team.players[i];
        // The player at index i takes position i of the formation. Fewer players than positions is
        // fine, but one too many makes the checked access throw.
        const RoleBadge badge = GetRoleBadgeFromRoleString(formation.RoleInfo.at(i).Role);
        power += CombineData::CalculateFormationRoleBadgePower(
            badge, GetTotalStat(cat.stats, cat.equipments, database));
    }
    return AtLeastZero(power);
}

uint32_t GetInGameTeamLineUpPower(const wire::InGameTeam& team, const Database& database) {
    const Database::FormationEntry& formation = database.GetFormation(team.formation);
    int64_t power = 0;
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const wire::InGameCat& cat = team.players[i];
        // Passes the role itself, not its badge as GetInGameTeamPower does, because the side bonus
        // needs to know the flank.
        power += CombineData::CalculateFormationRolePower(Utils::GetRole(formation.RoleInfo.at(i).Role),
                                                          GetTotalStat(cat.stats, cat.equipments, database));
    }
    return AtLeastZero(power);
}

}  // namespace Utility
}  // namespace qf
