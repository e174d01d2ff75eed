// The entries of the player's lists. A slot is an entry's position, by which the server addresses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/items.h"
#include "net/wire/records.h"

namespace qf::store {

struct ItemData {
    table::ItemEntry Item;
    uint32_t Slot = 0;
    uint32_t Quantity = 0;
    bool IsDefault = false;
};

struct UniqueData {
    table::UniqueEntry Unique;
    uint32_t Slot = 0;
    bool IsDefault = false;
};

struct EquipmentData {
    table::EquipmentEntry Equipment;
    uint32_t Slot = 0;
    uint32_t Quantity = 0;
    uint32_t Rank = 0;
};

struct CatData {
    wire::Cat cat;
    uint32_t Slot = 0;

    void SetEnergy(uint32_t energy) { cat.energy = energy; }
    void SetName(std::string name) { cat.name = std::move(name); }

    /// With its equipment.
    CatStats GetTotalStat() const;
};

struct ItemFurnitureData {
    wire::Furniture furniture;
    uint32_t Slot = 0;
};

/// A saved team, by identity, so that it survives the renumbering of slots.
struct PresetTeamData {
    uint32_t Formation = 0;              ///< A unique's id, or the slot (above 50000) of a default formation.
    std::vector<uint32_t> Instructions;  ///< Unique ids.
    std::vector<uint64_t> Players;       ///< Cat ids; 65535 for the default player.
};

}  // namespace qf::store
