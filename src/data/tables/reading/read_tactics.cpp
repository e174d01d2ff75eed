// Reads the formations, their layouts and the team instructions.
#include "data/tables/reading/by_hand.h"
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"
#include "match_engine/const.h"

namespace qf::table {

namespace {

// The roles that an instruction block with an empty role list applies to, spelled like the
// enumerators of Role. A role missing here would be passed over by such blocks.
const std::vector<std::string> ALL_ROLES{"GK", "LB",  "RB",  "CB", "LCB", "RCB", "DM", "LM", "RM",
                                         "CM", "LCM", "RCM", "LW", "RW",  "LS",  "RS", "ST"};

// One row as the file has it; ReadTeamInstructions spreads its blocks over the roles to build the
// stored entry.
struct InstructionData {
    uint32_t Id = 0;
    std::string Instruction;
    TeamInstructionData TeamParams;
    std::vector<RoleInstructionData> Params;
};

void Describe(RecordFields& fields, InstructionData& row) {
    fields("id", row.Id);
    fields("instruction", row.Instruction);
    fields("team_params", row.TeamParams);
    fields("params", row.Params);
}

// All six weights are required. One that is missing or not a number throws MissingValue, which
// makes the whole position unusable.
SupportMove ReadSupportMove(const YAML::Node& weights) {
    return {
        .EasyPass = Require<float>(weights, "easy_pass"),
        .EasyShoot = Require<float>(weights, "easy_shoot"),
        .StayWider = Require<float>(weights, "stay_wider"),
        .RoleSpace = Require<float>(weights, "role_space"),
        .FinalThird = Require<float>(weights, "final_third"),
        .DistMultiply = Require<float>(weights, "dist_multiply"),
    };
}

// Fails in two ways: a missing key throws MissingValue, which ReadFormation catches, while a list
// with an element of the wrong type goes through Reject and ends the file.
RoleInfo ReadRoleInfo(const YAML::Node& row) {
    // Every key is looked for before any list is converted: a position that lacks one is the end of the
    // formation, even where an earlier list holds a word.
    RoleInfo info;
    info.Role = Require<std::string>(row, "role");
    const YAML::Node origin = Require(row, "origin");
    const YAML::Node attackX = Require(row, "attack_range_x");
    const YAML::Node attackY = Require(row, "attack_range_y");
    const YAML::Node defendX = Require(row, "def_range_x");
    const YAML::Node defendY = Require(row, "def_range_y");
    const YAML::Node finalThird = Require(row, "final_third");
    info.SupportMove = ReadSupportMove(Require(row, "support_move"));
    info.Origin = Scalars<int>(origin);
    info.AttackRangeX = Scalars<int>(attackX);
    info.AttackRangeY = Scalars<int>(attackY);
    info.DefRangeX = Scalars<int>(defendX);
    info.DefRangeY = Scalars<int>(defendY);
    info.FinalThird = Scalars<uint32_t>(finalThird);
    return info;
}

// Either returns a formation with at least MAX_PLAYER positions or throws. A MissingValue leaves
// out this formation, and ForEachRow in ReadFormations goes on with the next.
FormationEntry ReadFormation(const Document& document, const YAML::Node& row) {
    FormationEntry formation{.DisplayName = Require<std::string>(row, "display_name")};
    const YAML::Node attacking = Require(row, "in_possession");
    formation.InPossession.DefY = Require<int>(attacking, "def_y");
    formation.InPossession.OptimalDist = Require<int>(attacking, "optimal_dist");
    const YAML::Node defending = Require(row, "out_possession");
    formation.OutPossession.DefXSpace = Require<int>(defending, "def_x_space");
    formation.OutPossession.DefStartY = Require<int>(defending, "def_start_y");
    formation.OutPossession.DefVerticalGap = Require<int>(defending, "def_vertical_gap");

    // A position's index is its team slot, so nothing after a broken one can be used.
    for (const YAML::Node& position : Elements(Require(row, "role_info"))) {
        // The position is added after ReadRoleInfo has returned, so a broken one leaves nothing
        // behind. If the position at index 3 is broken, indices 0 to 2 remain and the count below
        // decides.
        if (!TryRow(document, [&] { formation.RoleInfo.push_back(ReadRoleInfo(position)); })) {
            break;
        }
    }
    // Positions past MAX_PLAYER are optional: a broken one there ends the list, but the formation
    // is kept. With too few, the formation is dropped, and its message joins that of the broken
    // position.
    if (std::ssize(formation.RoleInfo) < Qen::Const::MAX_PLAYER) {
        throw MissingValue(row, "role_info");
    }
    return formation;
}

}  // namespace

static void Describe(RecordFields& fields, FormationLayout& row) {
    fields("id", row.Id);
    fields("positions", row.Positions);
}

static void Describe(RecordFields& fields, TeamInstructionData& row) {
    fields("defense_line", row.DefenseLine);
    fields("def_start_y", row.DefStartY);
    fields("def_vertical_gap", row.DefVerticalGap);
    fields("def_x_space", row.DefXSpace);
    fields("optimal_dist", row.OptimalDist);
}

static void Describe(RecordFields& fields, RoleInstructionData& row) {
    // An empty list has a meaning of its own: ReadTeamInstructions then applies the block to
    // ALL_ROLES.
    fields.Required("role", row.Role);
    fields("attack_range_x", row.AttackRangeX);
    fields("attack_range_y", row.AttackRangeY);
    fields("def_range_x", row.DefRangeX);
    fields("def_range_y", row.DefRangeY);
    fields("defense_line", row.DefenseLine);
    fields("def_start_y", row.DefStartY);
    fields("def_x_space", row.DefXSpace);
    fields("dribbling", row.Dribbling);
    fields("final_third_area", row.FinalThirdArea);
    fields("passing_area", row.PassingArea);
    fields("passing_min", row.PassingMin);
    fields("passing_max", row.PassingMax);
    fields("passing_risk", row.PassingRisk);
    fields("optimal_dist", row.OptimalDist);
    fields("shoot_distance", row.ShootDistance);
    fields("easy_pass", row.EasyPass);
    fields("easy_shoot", row.EasyShoot);
    fields("stay_wider", row.StayWider);
    fields("role_space", row.RoleSpace);
    fields("final_third", row.FinalThird);
    fields("dist_multiply", row.DistMultiply);
}

void ReadFormations(const Document& document, Tables& tables) {
    ForEachRow(document, document.root, [&](const YAML::Node& row) {
        const auto id = Require<uint32_t>(row, "formation");
        // Looked up before the rest of the row is read, so the first formation with an id wins.
        // Throwing MissingValue skips the repeated row, where AddRow would end the file; the
        // message says that "formation" is not usable.
        if (tables.formationEntry.Contains(id)) {
            throw MissingValue(row, "formation");
        }
        // ReadFormation runs before TryAdd, so a formation that throws does not take the id, and a
        // later row may still use it. TryAdd cannot find the key taken here, because of the check
        // above.
        tables.formationEntry.TryAdd(id, ReadFormation(document, row));
    });
}

void ReadFormationLayouts(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::STRICT, &FormationLayout::Id, tables.formationLayout);
}

void ReadTeamInstructions(const Document& document, Tables& tables) {
    // There is no ForEachRow here: an exception from any row ends the file instead of skipping
    // that row.
    for (const YAML::Node& row : Elements(document.root)) {
        const auto data = ReadTyped<InstructionData>(row, Keys::LENIENT);
        // The inner braces set the first member of Params to the values for the whole team; the
        // loop below adds those of the single roles.
        TeamInstructionEntry entry{data.Instruction, {data.TeamParams}};
        for (const RoleInstructionData& block : data.Params) {
            // Blocks are applied in the order of the file, once for each role they name: a block
            // for LB and RB makes two calls, one with an empty list makes 17.
            for (const std::string& role : block.Role.empty() ? ALL_ROLES : block.Role) {
                AssignRoleInstructionParam(entry.Params.RoleInstruction, role, block);
            }
        }
        AddRow(tables.teamInstructionEntry, data.Id, entry, row);
    }
}

}  // namespace qf::table
