// Missions, tutorials, arena prizes, equipment fusion, currencies and the game's numeric settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/enums.h"
#include "data/tables/keyed_table.h"
#include "data/tables/rows/reward.h"

namespace qf::table {

struct MissionCondition {
    std::string Type;  ///< The event that is counted.
    int Count = 0;
};

struct MissionDetail {
    std::string Id;
    int Point = 0;
    MissionCondition Cond;
};

/// One tier of a period's point track.
struct MissionReward {
    int Point = 0;  ///< On top of the tiers before it.
    std::vector<qf::Reward> Reward;
};

struct MissionStruct {
    std::vector<MissionReward> Reward;
    std::vector<MissionDetail> Mission;

    /// How many tiers the given points reach.
    int CountReachedTiers(uint32_t points) const;
};

struct Mission {
    MissionStruct Daily;
    MissionStruct Weekly;
};

struct TutorialAction {
    std::string Type;
    std::string Message;    ///< A text key.
    std::string Character;  ///< A speaker key.
    std::string Bg;
    std::string Hilight;  ///< The name of the object to highlight.
    bool NoPointer = false;
    bool BgCleanup = false;
    std::string ServerAction;
};

struct Tutorial {
    std::string Id;
    std::string Condition;  ///< "client_tutorial" for those that the client starts by itself.
    std::vector<TutorialAction> Action;
};

struct Currency {
    int Id = 0;  ///< Names its texts.
    CurrencyType Type{};
};

struct Const {
    int ArenaRefreshCost = 0;
    int ArenaPlayCost = 0;
    std::vector<int> EquipmentLock;  ///< The open equipment slots by rank, rank 1 first.
    int HomeUnlockGold = 0;
    int HomeUnlockSilver = 0;
    int InvItemSlotsLimit = 0;
    int InvEquipmentSlotsLimit = 0;
    int InvCatSlotsLimit = 0;
};

struct Arena {
    KeyedTable<std::string, std::vector<qf::Reward>> Reward;  ///< By leaderboard band.
    int Test = 0;
};

struct EquipmentFusionRateData {
    int GroupRate = 0;  ///< In thousandths of a percent.
    std::vector<uint32_t> Equipments;
    int Effect = 0;
};

struct EquipmentFusionRate {
    std::vector<EquipmentFusionRateData> Rate;
};

}  // namespace qf::table
