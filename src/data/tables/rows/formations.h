// How a team lines up, in the match engine's units, and where the set-up screen draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf::table {

struct InPossession {
    int DefY = 0;
    int OptimalDist = 0;
};

struct OutPossession {
    int DefXSpace = 0;
    int DefStartY = 0;
    int DefVerticalGap = 0;
};

/// The weights of a player's search for a place to receive a pass.
struct SupportMove {
    float EasyPass = 0;
    float EasyShoot = 0;
    float StayWider = 0;
    float RoleSpace = 0;
    float FinalThird = 0;
    float DistMultiply = 0;
};

/// One position. X ranges are [left, right]; y ranges are [back, front], the larger number first.
struct RoleInfo {
    std::string Role;
    std::vector<int> Origin;
    std::vector<int> AttackRangeX;
    std::vector<int> AttackRangeY;
    std::vector<int> DefRangeX;
    std::vector<int> DefRangeY;
    std::vector<uint32_t> FinalThird;  ///< The weights of the five lanes, left to right.
    table::SupportMove SupportMove;
};

struct FormationEntry {
    std::string DisplayName;
    table::InPossession InPossession;
    table::OutPossession OutPossession;
    std::vector<table::RoleInfo> RoleInfo;
};

struct FormationLayout {
    int Id = 0;
    std::vector<std::vector<int>> Positions;  ///< The [x, y] of each position's card.
};

}  // namespace qf::table
