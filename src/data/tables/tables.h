// Every table of the static game data, as the readers fill them and Database answers from them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/keyed_table.h"
#include "data/tables/rows/characters.h"
#include "data/tables/rows/formations.h"
#include "data/tables/rows/house.h"
#include "data/tables/rows/instructions.h"
#include "data/tables/rows/items.h"
#include "data/tables/rows/progression.h"
#include "data/tables/rows/shop.h"
#include "data/tables/rows/worlds.h"

namespace qf::table {

/// The texts of one language, by key.
using Texts = std::unordered_map<std::string, std::string>;

// Filled in place by the readers through one reference, so a failed read can leave it partly
// filled. LoadTables keeps its copy local until the last step is done, and an exception discards
// it.
struct Tables {
    IAPData iapData;
    KeyedTable<std::string, ShopEntry> shopIapEntry;
    std::set<int> shopTitlePlatform;
    // Filled in two stages: the "maps" step adds the worlds, then each world's stage file is read
    // into the entry with the same id. The ids must not change in between, as the stage readers
    // find their world by them.
    KeyedTable<std::string, WorldEntry> worldEntry;
    KeyedTable<uint32_t, EquipmentEntry> equipmentEntry;
    KeyedTable<uint32_t, ItemEntry> itemEntry;
    KeyedTable<std::string, GachaEntry> gachaEntry;
    PlayerData defaultPlayer;
    KeyedTable<uint32_t, FormationEntry> formationEntry;
    KeyedTable<uint32_t, TeamInstructionEntry> teamInstructionEntry;
    // Stays empty after LoadTables, which runs the steps without a language; a caller that passes
    // one gets it filled from TextFile.
    Texts text;
    KeyedTable<std::string, CatData> catData;
    Mission missionEntry;
    Arena arena;
    Const constants;
    std::vector<CostData> buyRoomCosts;
    KeyedTable<int, FormationLayout> formationLayout;
    KeyedTable<CurrencyType, Currency> currencyEntry;
    EquipmentFusionRate equipmentFusionRate;
    KeyedTable<uint32_t, UniqueEntry> itemUniqueEntry;
    std::vector<Tutorial> tutorialList;
    KeyedTable<std::string, Tutorial> tutorialEntry;
    KeyedTable<std::string, CharacterData> character;
    KeyedTable<uint32_t, FurnitureData> furnitureEntry;
    KeyedTable<uint32_t, HomeGenData> homeGenEntry;
    KeyedTable<Archetype, Talents> talentEntry;
    KeyedTable<uint32_t, ItemFurnitureEntry> itemFurnitureEntry;
};

}  // namespace qf::table
