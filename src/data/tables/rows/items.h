// The things a player can own. Items, uniques and furniture items share one id space.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/tables/enums.h"

namespace qf::table {

/// The id of a row in the shared id space, with the text and picture keys that follow from it.
struct ItemKeys {
    uint32_t Id = 0;

    std::string Name() const;
    std::string Description() const;
    std::string Image() const;
};

struct ItemEntry : ItemKeys {
    ItemType Type{};
    int Value = -1;  ///< The energy restored, experience given, ascension step or match item number.
    bool Unique = false;
    std::string Params;  ///< "cat_energy", or the class that a level-up item is meant for.
};

struct UniqueEntry : ItemKeys {
    UniqueType Type{};
    int Value = 0;  ///< The id of the formation, instruction, outfit, theme or badge part it unlocks.
    bool Unique = false;
};

struct ItemFurnitureEntry : ItemKeys {
    int Value = 0;  ///< The id of the furniture definition.
};

struct EquipmentEntry {
    static constexpr std::size_t RANKS = 20;

    uint32_t Id = 0;
    std::map<CatStatType, std::array<uint32_t, RANKS>> Stats;  ///< The bonus by rank, rank 1 first.

    std::string Name() const;
    std::string Description() const;
    std::string Image() const;
};

}  // namespace qf::table
