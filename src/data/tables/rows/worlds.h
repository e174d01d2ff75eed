// The story's worlds, their stages and the teams that wait there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/enums.h"
#include "data/tables/rows/reward.h"
#include "net/wire/records.h"

namespace qf::table {

using PlayerEquipment = wire::CatEquipment;

/// A cat that belongs to no player: an opponent, or the stand-in for an empty team place.
struct PlayerData {
    wire::CatAppearance CatAppearance{};
    CatStats Stats;
    std::vector<PlayerEquipment> Equipments;
    uint32_t Rank = 0;
    uint32_t Archetype = 0;
    uint32_t Level = 0;
    std::string Name;
};

struct OpponentData {
    wire::UserBadge Badge{};
    uint32_t Formation = 0;
    std::vector<uint32_t> Instruction;
    uint32_t Outfit = 0;
    std::vector<PlayerData> Players;
};

struct FirstReward {
    std::vector<Reward> Rewards;
};

struct RepeatReward {
    std::vector<Reward> Rewards;  ///< Stays empty: the server rolls the drops.
    std::vector<Reward> DisplayRewards;
};

/// A point on a world's picture, from its lower left corner.
struct MapPosition {
    float x = 0;
    float y = 0;
};

struct StageData {
    std::string Id;
    std::string Image;
    int Difficulty = 0;
    int Cost = 0;          ///< In single tickets.
    uint32_t Stadium = 0;  ///< 0 for the world's.
    MapPosition Positions;
    table::FirstReward FirstReward;
    table::RepeatReward RepeatReward;
    table::OpponentData OpponentData;
};

struct WorldEntry {
    std::string Id;
    std::string Bg;
    std::string Path;  ///< The name of its stage file.
    uint32_t Stadium = 0;
    int Width = 0;
    int Height = 0;
    std::vector<table::StageData> StageData;
};

}  // namespace qf::table
