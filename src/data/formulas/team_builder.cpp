/*
 * Builds the team data for a match out of a team record, the formation and the team's
 * instructions. The first CreateSoccerTeamData looks up ids and cats in the database and passes
 * the results to the second, which sums the instructions for each role and for the whole team and
 * then makes an entry for each player. Most tactical values are a base plus the summed offset,
 * held within the limits listed at the top. CreateInGameTeam turns opponent data into the same
 * kind of team record, so opponents can take this path too.
 */
#include "data/formulas/team_builder.h"

#include <algorithm>

#include "data/tables/wrapping_sum.h"
#include "match_engine/const.h"

namespace qf::CombineData {
namespace {

using RoleParams = Database::RoleInstructionParams;

// This and the other DEFAULT_ numbers and strings below go into a player's entry as they are; no
// instruction shifts them.
constexpr uint32_t DEFAULT_CHASE_RANGE = 70;
constexpr uint32_t DEFAULT_COVER_RANGE = 15;
constexpr uint32_t DEFAULT_TRIGGER_PASS_RANGE = 30;
constexpr uint32_t DEFAULT_PASS_FILTER_RANGE = 30;
constexpr const char* DEFAULT_PASS_SORT = "nearestfront";
constexpr const char* DEFAULT_PASS_SIDE = "none";
constexpr int BASE_PASS_SIDE_WEIGHT = 100;
constexpr uint32_t SUPPORT_GRID_SIZE = 5;
constexpr double SUPPORT_GRID_SPACE = 50;
constexpr float SPEED_POINTS_PER_UNIT = 100;

constexpr int MAX_PERCENT = 100;
constexpr int MIN_PASS = 25;
constexpr int MAX_PASS = 500;
constexpr int MIN_SHOOT_DISTANCE = 60;
constexpr int MAX_SHOOT_DISTANCE = 200;
constexpr int MIN_DEF_X_SPACE = 40;
constexpr int MAX_DEF_X_SPACE = 120;
constexpr int MIN_DEF_START_Y = 0;
constexpr int MAX_DEF_START_Y = 420;
constexpr int MIN_DEF_VERTICAL_GAP = 50;
constexpr int MAX_DEF_VERTICAL_GAP = 150;
constexpr int MIN_DEF_Y = -140;
constexpr int MAX_DEF_Y = 400;
constexpr int MIN_OPTIMAL_DIST = 100;
constexpr int MAX_OPTIMAL_DIST = 400;

// Used for a role that no instruction mentions. It is default-constructed, like the entries from
// which CombineRoleInstruction starts its sums.
const RoleParams DEFAULT_ROLE_PARAMS;

int ClampSum(int value, int offset, int min, int max) {
    // The offset is added first and the limits applied to the result, so an extreme offset stops
    // at the limit: 380 + 50 within -140 to 400 gives 400. min must not exceed max, which
    // std::clamp requires.
    return std::clamp(WrappingSum(value, offset), min, max);
}

/// Each bound is kept on the pitch by itself; nothing orders them.
std::array<int, 2> ShiftRange(const std::vector<int>& range, int firstOffset, int secondOffset,
                              double halfExtent) {
    // The fraction of the extent is dropped, and the same limit holds on both sides of 0. If it
    // were 100, the range -90 to 60 with offsets -20 and 10 would become -100 to 70. A range with
    // fewer than two values throws.
    const int limit = static_cast<int>(halfExtent);
    return {ClampSum(range.at(0), firstOffset, -limit, limit),
            ClampSum(range.at(1), secondOffset, -limit, limit)};
}

PassBall CreatePassBall(const RoleParams& p) {
    // The distances start at the limits themselves, so PassingMin can only raise the lower one and
    // PassingMax only reduce the upper one. Offsets of 10 and -100 give 35 to 400, while a
    // PassingMin of -10 leaves 25.
    return {
        .trigger_range = DEFAULT_TRIGGER_PASS_RANGE,
        .sort = DEFAULT_PASS_SORT,
        .side = DEFAULT_PASS_SIDE,
        .filter_range = DEFAULT_PASS_FILTER_RANGE,
        .min_distance = static_cast<uint32_t>(ClampSum(MIN_PASS, p.PassingMin, MIN_PASS, MAX_PASS)),
        .max_distance = static_cast<uint32_t>(ClampSum(MAX_PASS, p.PassingMax, MIN_PASS, MAX_PASS)),
    };
}

SupportPositionParams CreateSupportMove(const table::SupportMove& weights, const RoleParams& p) {
    // The weights are base plus offset without limits, unlike the distances and ranges of the same
    // player.
    return {
        .row = SUPPORT_GRID_SIZE,
        .col = SUPPORT_GRID_SIZE,
        .space = SUPPORT_GRID_SPACE,
        .easy_shoot = weights.EasyShoot + p.EasyShoot,
        .easy_pass = weights.EasyPass + p.EasyPass,
        .stay_wider = weights.StayWider + p.StayWider,
        .final_third = weights.FinalThird + p.FinalThird,
        .role_space = weights.RoleSpace + p.RoleSpace,
        .dist_multiply = weights.DistMultiply + p.DistMultiply,
    };
}

Preferences CreatePreferences(const PlayerAttributes& own, const Database::RoleInfo& roleInfo,
                              const RoleParams& p) {
    Preferences preferences;
    // The formation decides how many lanes there are. The instruction needs at least as many
    // values, or the checked access throws; extra ones are ignored.
    for (std::size_t lane = 0; lane < roleInfo.FinalThird.size(); ++lane) {
        preferences.final_third.push_back(static_cast<double>(roleInfo.FinalThird[lane]) +
                                          p.FinalThirdArea.at(lane));
    }
    for (const int weight : p.PassingArea) {
        // Instructions state a difference from the base weight, so -30 becomes 70 and 0 becomes
        // 100. No limit is applied.
        preferences.pass_side.push_back(WrappingSum(weight, BASE_PASS_SIDE_WEIGHT));
    }
    // These three start from the cat's base attributes, so what equipment adds to the same stats
    // has no effect on them. A ShootDistance of 190 with an offset of 30 is held at 200.
    preferences.pass_risk = ClampSum(own.PassRisk, p.PassingRisk, 0, MAX_PERCENT);
    preferences.prefer_dribble = ClampSum(own.PreferDribble, p.Dribbling, 0, MAX_PERCENT);
    preferences.shoot_distance =
        ClampSum(own.ShootDistance, p.ShootDistance, MIN_SHOOT_DISTANCE, MAX_SHOOT_DISTANCE);
    return preferences;
}

}  // namespace

SoccerTeamData CreateSoccerTeamData(const Database& database, const wire::InGameTeam& team) {
    Instructions instructions;
    for (const uint32_t id : team.instruction) {
        // An id that is listed twice is added twice, and its offsets then count double in the
        // sums.
        instructions.push_back(database.GetTeamInstruction(id));
    }
    std::vector<PlayerParam> players;
    for (const wire::InGameCat& cat : team.players) {
        players.push_back(CreatePlayerParamFromInGameCat(database, cat));
    }
    return CreateSoccerTeamData(database.GetFormation(team.formation), instructions, players);
}

SoccerTeamData CreateSoccerTeamData(const Database::FormationEntry& formationEntry,
                                    const Instructions& instructions,
                                    const std::vector<PlayerParam>& playerParams) {
    const table::RoleInstructions byRole = CombineRoleInstruction(instructions);
    const Database::TeamInstructionData forTeam = CombineTeamInstruction(instructions);
    SoccerTeamData team{
        .formation = formationEntry.DisplayName,
        .inPossession = CombineInPossession(formationEntry, forTeam),
        .outPossession = CombineOutPossession(formationEntry, forTeam),
    };
    // Players are matched to positions by index, so their order matters. Positions beyond the last
    // player stay out of the team, and a player beyond the last position makes the checked access
    // throw.
    for (std::size_t i = 0; i < playerParams.size(); ++i) {
        const Database::RoleInfo& position = formationEntry.RoleInfo.at(i);
        // Looked up by the position's role string, so players whose positions share a role get the
        // same offsets.
        const auto found = byRole.find(position.Role);
        const RoleParams& params = found != byRole.end() ? found->second : DEFAULT_ROLE_PARAMS;
        team.players.push_back(CreatePlayerEntry(playerParams[i], position, params));
    }
    return team;
}

PlayerParam CreatePlayerParamFromInGameCat(const Database& database, const wire::InGameCat& cat) {
    // Base and equipment attributes stay apart because the player's entry carries them as two sets
    // of stats, and the side bonus and preferences use the base alone.
    return {
        .ModelId = cat.appearance.shape,
        .SkinId = cat.appearance.texture,
        .FaceId = cat.appearance.face,
        .Energy = cat.energy,
        .BaseAttributes = ConvertCatStatsDatatoPlayeAttributes(cat.stats),
        .EquipmentAttributes =
            ConvertCatStatsDatatoPlayeAttributes(CombineEquipmentStats(cat.equipments, database)),
    };
}

PlayerEntry CreatePlayerEntry(const PlayerParam& player, const Database::RoleInfo& roleInfo,
                              const RoleParams& instruction) {
    constexpr double WIDTH = Qen::Const::FIELD_HALF_WIDTH;
    constexpr double HEIGHT = Qen::Const::FIELD_HALF_HEIGHT;
    const RoleParams& p = instruction;
    // The bonus is derived from the base attributes and added to them, so equipment neither shifts
    // the preferred side nor receives a bonus of its own.
    const PlayerAttributes inRole = WithSideBonus(player.BaseAttributes, Utils::GetRole(roleInfo.Role));
    return {
        .role = roleInfo.Role,
        .position = {roleInfo.Origin.at(0), roleInfo.Origin.at(1)},
        .energy = player.Energy,
        .with_ball = {.sort = "forward"},
        .attack_range_x = ShiftRange(roleInfo.AttackRangeX, p.AttackRangeXMin, p.AttackRangeXMax, WIDTH),
        .attack_range_y = ShiftRange(roleInfo.AttackRangeY, p.AttackRangeYMin, p.AttackRangeYMax, HEIGHT),
        .def_range_x = ShiftRange(roleInfo.DefRangeX, p.DefRangeXMin, p.DefRangeXMax, WIDTH),
        .def_range_y = ShiftRange(roleInfo.DefRangeY, p.DefRangeYMin, p.DefRangeYMax, HEIGHT),
        .chase_range = DEFAULT_CHASE_RANGE,
        .cover_range = DEFAULT_COVER_RANGE,
        .pass_ball = CreatePassBall(p),
        .prefer_tackle = 1,
        .support_move = CreateSupportMove(roleInfo.SupportMove, p),
        .stats = ConvertPlayerAttributeToQenPlayerStats(inRole),
        .equipmentStats = ConvertPlayerAttributeToQenPlayerStats(player.EquipmentAttributes),
        .preferences = CreatePreferences(player.BaseAttributes, roleInfo, p),
    };
}

PlayerStats ConvertPlayerAttributeToQenPlayerStats(const PlayerAttributes& attributes) {
    // SideProficient, PassRisk, PreferDribble and ShootDistance are not copied. The first takes
    // effect through the side bonus, the other three through the player's preferences. The saving
    // range is a constant, not a stat of the cat.
    PlayerStats stats;
    stats.composure = attributes.Composure;
    stats.dive_speed = attributes.DivingSpeed;
    stats.dribbling = attributes.Dribble;
    stats.finishing = attributes.Finishing;
    stats.first_touch = attributes.FirstTouch;
    stats.intercept = attributes.Intercept;
    stats.marking = attributes.Marking;
    stats.passing = attributes.Passing;
    stats.recovery = attributes.Recovery;
    stats.saving = attributes.Saving;
    stats.saving_range = Qen::Const::SAVING_RANGE;
    stats.shoot_precision = attributes.ShootPrecision;
    stats.stamina = attributes.Stamina;
    stats.tackling = attributes.Tackling;
    // Divided in single precision: a match's outcome depends on these very bits.
    stats.walk = static_cast<float>(attributes.WalkSpeed) / SPEED_POINTS_PER_UNIT;
    // Needs the same cast as the line above, as an integer division would also lose the fraction:
    // 250 points make 2.5.
    stats.walk_with_ball = static_cast<float>(attributes.WalkWithBall) / SPEED_POINTS_PER_UNIT;
    return stats;
}

table::RoleInstructions CombineRoleInstruction(const Instructions& instructions) {
    table::RoleInstructions sums;
    for (const Database::TeamInstructionEntry& instruction : instructions) {
        for (const auto& [role, params] : instruction.Params.RoleInstruction) {
            // The first mention of a role creates its entry, and later instructions add to it. A
            // role that is never mentioned has no entry, which CreateSoccerTeamData relies on to
            // pick the defaults.
            sums[role].ModifyParams(params);
        }
    }
    return sums;
}

Database::TeamInstructionData CombineTeamInstruction(const Instructions& instructions) {
    Database::TeamInstructionData sum;
    for (const Database::TeamInstructionEntry& instruction : instructions) {
        const Database::TeamInstructionData& values = instruction.Params.TeamInstruction;
        // The sums are not limited here; that happens once they are added to the formation's
        // values. DefenseLine and OptimalDist go to CombineInPossession, the other three to
        // CombineOutPossession.
        AddWrapping(sum.DefenseLine, values.DefenseLine);
        AddWrapping(sum.DefStartY, values.DefStartY);
        AddWrapping(sum.DefVerticalGap, values.DefVerticalGap);
        AddWrapping(sum.DefXSpace, values.DefXSpace);
        AddWrapping(sum.OptimalDist, values.OptimalDist);
    }
    return sum;
}

InPossession CombineInPossession(const Database::FormationEntry& formationEntry,
                                 const Database::TeamInstructionData& instructions) {
    const table::InPossession& shape = formationEntry.InPossession;
    // The offset for def_y is called DefenseLine. A DefY of 100 with a DefenseLine of -260 comes
    // to -160 and is held at -140.
    return {
        .def_y = ClampSum(shape.DefY, instructions.DefenseLine, MIN_DEF_Y, MAX_DEF_Y),
        .optimal_dist =
            ClampSum(shape.OptimalDist, instructions.OptimalDist, MIN_OPTIMAL_DIST, MAX_OPTIMAL_DIST),
    };
}

OutPossession CombineOutPossession(const Database::FormationEntry& formationEntry,
                                   const Database::TeamInstructionData& instructions) {
    const table::OutPossession& shape = formationEntry.OutPossession;
    // Each value has its own limits: a vertical gap of 140 with an offset of 30 comes to 170 and
    // is held at 150.
    return {
        .def_x_space = ClampSum(shape.DefXSpace, instructions.DefXSpace, MIN_DEF_X_SPACE, MAX_DEF_X_SPACE),
        .def_start_y = ClampSum(shape.DefStartY, instructions.DefStartY, MIN_DEF_START_Y, MAX_DEF_START_Y),
        .def_vertical_gap = ClampSum(shape.DefVerticalGap, instructions.DefVerticalGap, MIN_DEF_VERTICAL_GAP,
                                     MAX_DEF_VERTICAL_GAP),
    };
}

wire::InGameTeam CreateInGameTeam(const Database::OpponentData& opponents) {
    wire::InGameTeam team{
        .outfit = opponents.Outfit, .formation = opponents.Formation, .instruction = opponents.Instruction};
    for (const Database::PlayerData& player : opponents.Players) {
        // Keeps the order of the opponent's players, since positions are later assigned by index.
        team.players.push_back(CreateInGameCat(player));
    }
    return team;
}

wire::InGameCat CreateInGameCat(const Database::PlayerData& player) {
    // Energy is set to the maximum and not taken from the player data, so these cats start with a
    // full bar.
    return {
        .name = player.Name,
        .rank = player.Rank,
        .level = player.Level,
        .archetype = player.Archetype,
        .energy = Qen::Const::CAT_MAX_ENERGY,
        .appearance = player.CatAppearance,
        .stats = player.Stats,
        .equipments = player.Equipments,
    };
}

}  // namespace qf::CombineData
