/// The flat records that the pickers list. A slot is a place in the player's list of that kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/store/item_selection_entry.h"
#include "data/tables/enums.h"

namespace qf {

struct CatSelectionEntry {
    uint64_t id = 0;
    uint32_t archetype = 0;
    uint32_t rank = 0;
    uint32_t level = 0;
    int shape = 0;
    int texture = 0;
    int face = 0;
    uint32_t slot = 0;
    uint32_t energy = 0;
    /// Without equipment.
    CatStats stats{};
    std::string name{};
};

struct EquipmentSelectionEntry {
    uint32_t id = 0;
    uint32_t rank = 0;
    uint32_t quantity = 0;
    uint32_t slot = 0;
    std::string image{};
};

struct UniqueSelectionEntry {
    uint32_t id = 0;
    uint32_t slot = 0;
    std::string image{};
};

struct ItemFurnitureSelectionEntry {
    uint32_t id = 0;
    uint32_t quantity = 0;
    uint32_t slot = 0;
    std::string image{};
};

using CatEntries = std::vector<CatSelectionEntry>;
using EquipmentEntries = std::vector<EquipmentSelectionEntry>;
using ItemEntries = std::vector<ItemSelectionEntry>;
using UniqueEntries = std::vector<UniqueSelectionEntry>;

}  // namespace qf
