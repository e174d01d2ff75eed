/*
 * Translates between slots, ids and raw values, reading the current user data and database at each
 * call. A unique's slot is either an index into the player's list or an offset id, and the
 * functions that make slots and those that read them depend on the same offset. Entries found by
 * slot are returned as copies, so they stay valid when the player's lists change.
 */
#include "core/state/lookups.h"

#include <algorithm>

#include "data/tables/const_tables.h"

namespace qf::Utility {
namespace {

using Qen::Const::DEFAULT_ITEM_SLOT;

/// A formation's unique has this id plus the formation's.
constexpr uint32_t FORMATION_UNIQUE_BASE = 3100;

template <class Entry>
std::optional<Entry> AtSlot(const std::vector<Entry>& list, uint32_t slot) {
    return slot < list.size() ? std::optional(list[slot]) : std::nullopt;
}

// The id of the unique that every player has for this raw value. Themes and formations go through
// a table, while an outfit's value is the unique's id itself; other types have none.
std::optional<uint32_t> BuiltInUniqueId(UniqueType type, uint32_t id) {
    if (type == UniqueType::THEME && Qen::Const::DEFAULT_THEME.contains(id)) {
        return Qen::Const::DEFAULT_THEME.at(id);
    }
    if (type == UniqueType::OUTFIT && std::ranges::count(Qen::Const::OUTFIT_DEFAULT, id) > 0) {
        return id;
    }
    if (type == UniqueType::FORMATION && Qen::Const::FORMATION_DEFAULT.contains(id)) {
        return Qen::Const::FORMATION_DEFAULT.at(id);
    }
    return std::nullopt;
}

uint32_t OwnedUniqueValue(uint32_t slot) {
    return static_cast<uint32_t>(CurrentUserData().GetUniqueData().at(slot).Unique.Value);
}

}  // namespace

std::optional<UserData::ItemData> GetItemDataFromSlot(uint32_t slot) {
    return AtSlot(CurrentUserData().GetItemData(), slot);
}

std::optional<UserData::EquipmentData> GetEquipmentDataFromSlot(uint32_t slot) {
    return AtSlot(CurrentUserData().GetEquiupmentData(), slot);
}

std::optional<UserData::CatData> GetCattDataFromSlot(uint32_t slot) {
    return AtSlot(CurrentUserData().GetCatData(), slot);
}

std::optional<Database::UniqueEntry> GetUniqueEntryBySlot(uint32_t slot) {
    // Slot 50007 means id 7, while 50000 itself still counts as a list index.
    if (slot > DEFAULT_ITEM_SLOT) {
        return GetUniqueEntryById(slot - DEFAULT_ITEM_SLOT);
    }
    const auto owned = AtSlot(CurrentUserData().GetUniqueData(), slot);
    return owned ? std::optional(owned->Unique) : std::nullopt;
}

std::optional<UserData::CatData> GetCattDataFromId(uint64_t id) {
    return CurrentUserData().GetCatDataById(id);
}

Database::ItemEntry GetItemEntryById(uint32_t id) {
    return CurrentDatabase().MapIdToItemEntry(id);
}

Database::EquipmentEntry GetEquipmentEntryById(uint32_t id) {
    return CurrentDatabase().MapIdToEquipmentEntry(id);
}

std::optional<Database::UniqueEntry> GetUniqueEntryById(uint32_t id) {
    const Database::UniqueEntry* entry = CurrentDatabase().MapIdToItemUniqueEntry(id);
    return entry != nullptr ? std::optional(*entry) : std::nullopt;
}

int GetSlotFromRawData(UniqueType type, uint32_t id) {
    // Built-in uniques are tried first, so they win over an owned one with the same value.
    if (const std::optional<uint32_t> builtIn = BuiltInUniqueId(type, id)) {
        return static_cast<int>(DEFAULT_ITEM_SLOT + *builtIn);
    }
    const std::vector<UserData::UniqueData>& owned = CurrentUserData().GetUniqueData();
    const auto found = std::ranges::find_if(owned, [&](const UserData::UniqueData& data) {
        return data.Unique.Type == type && std::cmp_equal(data.Unique.Value, id);
    });
    // Check for -1 before using the result as a slot: as uint32_t it is 4294967295 and would pass
    // for a built-in one.
    return found == owned.end() ? -1 : static_cast<int>(found - owned.begin());
}

uint32_t GetFormationRawData(uint32_t slot) {
    const uint32_t value = slot < DEFAULT_ITEM_SLOT ? OwnedUniqueValue(slot) : slot - DEFAULT_ITEM_SLOT;
    // Takes the base off larger values only: slot 53102 gives 3102 and then 2, while an owned
    // value of 2 stays 2.
    return value > FORMATION_UNIQUE_BASE ? value - FORMATION_UNIQUE_BASE : value;
}

uint32_t GetInstructionRawData(uint32_t slot) {
    return OwnedUniqueValue(slot);
}

bool CanQuickCliamHomeGenReward(const wire::HomeGenData& data) {
    const Database::HomeGenData& generator = CurrentDatabase().GetHomeGenData(data.id);
    // Reaching the maximum exactly is enough: with a maximum of 100, 99 points fail and 100 pass.
    return (generator.Type == "silver" || generator.Type == "item") && data.point >= generator.PointMax;
}

}  // namespace qf::Utility
