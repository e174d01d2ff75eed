// Team instructions: what they add to a formation's values, for the team and by role.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf::table {

/// One block of an instruction, as its file gives it.
struct RoleInstructionData {
    std::vector<std::string> Role;  ///< Empty for every role.
    std::optional<std::vector<int>> AttackRangeX;
    std::optional<std::vector<int>> AttackRangeY;
    std::optional<std::vector<int>> DefRangeX;
    std::optional<std::vector<int>> DefRangeY;
    int DefenseLine = 0;
    int DefStartY = 0;
    int DefXSpace = 0;
    int Dribbling = 0;
    std::optional<std::vector<uint32_t>> FinalThirdArea;
    std::optional<std::vector<int>> PassingArea;
    int PassingMin = 0;
    int PassingMax = 0;
    int PassingRisk = 0;
    int OptimalDist = 0;
    int ShootDistance = 0;
    float EasyPass = 0;
    float EasyShoot = 0;
    float StayWider = 0;
    float RoleSpace = 0;
    float FinalThird = 0;
    float DistMultiply = 0;
};

/// The summed adjustments of one role.
struct RoleInstructionParams {
    RoleInstructionParams() = default;
    explicit RoleInstructionParams(const RoleInstructionData& data);

    /// Adds a block's ranges, dribbling, passing and shooting distance; its risk, lanes and weights are
    /// dropped.
    void ModifyParams(const RoleInstructionData& data);
    /// Adds every field.
    void ModifyParams(const RoleInstructionParams& params);

    int AttackRangeXMin = 0;
    int AttackRangeXMax = 0;
    int AttackRangeYMin = 0;
    int AttackRangeYMax = 0;
    int DefRangeXMin = 0;
    int DefRangeXMax = 0;
    int DefRangeYMin = 0;
    int DefRangeYMax = 0;
    int Dribbling = 0;
    std::array<uint32_t, 5> FinalThirdArea{};  ///< Left, half left, centre, half right, right.
    std::vector<int> PassingArea{0, 0, 0};     ///< Left, centre, right.
    int PassingMin = 0;
    int PassingMax = 0;
    int PassingRisk = 0;
    int ShootDistance = 0;
    float EasyPass = 0;
    float EasyShoot = 0;
    float StayWider = 0;
    float RoleSpace = 0;
    float FinalThird = 0;
    float DistMultiply = 0;
};

/// By role code.
using RoleInstructions = std::map<std::string, RoleInstructionParams>;

/// Adds a block to a role's sum, which starts at zero.
void AssignRoleInstructionParam(RoleInstructions& instructionDict, const std::string& role,
                                const RoleInstructionData& data);

struct TeamInstructionData {
    int DefenseLine = 0;
    int DefStartY = 0;
    int DefVerticalGap = 0;
    int DefXSpace = 0;
    int OptimalDist = 0;
};

struct TeamInstructionParams {
    TeamInstructionData TeamInstruction;
    RoleInstructions RoleInstruction;
};

struct TeamInstructionEntry {
    std::string Instruction;  ///< Its name.
    TeamInstructionParams Params;
};

}  // namespace qf::table
