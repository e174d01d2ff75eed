/// Finds the player's things by slot, and the game's rows by id.
///
/// A unique's slot is its index in the player's list; above 50000 it is 50000 plus the id of a unique that
/// every player has.
#pragma once

#include <cstdint>
#include <optional>

#include "data/store/current_data.h"

namespace qf::Utility {

// None for a slot past the end of the list.

std::optional<UserData::ItemData> GetItemDataFromSlot(uint32_t slot);
std::optional<UserData::EquipmentData> GetEquipmentDataFromSlot(uint32_t slot);
std::optional<UserData::CatData> GetCattDataFromSlot(uint32_t slot);
std::optional<Database::UniqueEntry> GetUniqueEntryBySlot(uint32_t slot);

std::optional<UserData::CatData> GetCattDataFromId(uint64_t id);
/// These two give a placeholder for an unknown id.
Database::ItemEntry GetItemEntryById(uint32_t id);
Database::EquipmentEntry GetEquipmentEntryById(uint32_t id);
std::optional<Database::UniqueEntry> GetUniqueEntryById(uint32_t id);

/// The slot of the unique that unlocks this formation, outfit, theme or the like; -1 when the player has
/// none.
int GetSlotFromRawData(UniqueType type, uint32_t id);
/// The other way; both throw for a slot that does not exist.
uint32_t GetFormationRawData(uint32_t slot);
uint32_t GetInstructionRawData(uint32_t slot);

/// Whether a generator of silver or items is full.
bool CanQuickCliamHomeGenReward(const wire::HomeGenData& data);

}  // namespace qf::Utility
