// The store's slot lists and preset teams.
#include <algorithm>

#include "data/store/user_data.h"
#include "match_engine/const.h"

namespace qf {
namespace {

// An entry behind the end is appended and keeps the Slot it came with, so the caller should pass
// at most the list's size. In a list of three, slot 1 replaces the second entry and slot 3 becomes
// the fourth.
template <class Entry>
void ReplaceOrAppend(std::vector<Entry>& list, Entry entry) {
    if (entry.Slot < list.size()) {
        list[entry.Slot] = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
}

template <class Entry>
void RemoveSlot(std::vector<Entry>& list, uint32_t slot) {
    // Checked before anything changes, since erasing at or behind the end is undefined; after a
    // throw the list is as it was.
    if (slot >= list.size()) {
        throw std::out_of_range(fmt::format("slot {} is not in a list of {}", slot, list.size()));
    }
    list.erase(list.begin() + slot);
    // Slot has to match the position again: removing slot 1 of 0, 1, 2 moves the last entry to
    // position 1 and numbers it 1. A slot number that a caller noted before may now mean another
    // entry.
    for (uint32_t position = 0; position < list.size(); ++position) {
        list[position].Slot = position;
    }
}

// The wide signed position takes both an unsigned slot and the -1 of a failed search without
// turning either into a valid index.
template <class Entry>
std::optional<Entry> EntryAt(const std::vector<Entry>& list, int64_t position) {
    if (position < 0 || position >= std::ssize(list)) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(position)];
}

/// Makes an entry of each record and its slot.
template <class Record, class Make>
auto MakeSlots(const std::vector<Record>& records, Make make) {
    // The element type is whatever make returns, so one loop serves all five lists.
    std::vector<std::invoke_result_t<Make, const Record&, uint32_t>> list;
    for (uint32_t slot = 0; slot < records.size(); ++slot) {
        list.push_back(make(records[slot], slot));
    }
    return list;
}

}  // namespace

// A record's place in its list becomes its Slot, so the order of the records matters. Preset teams
// are not touched.
void UserData::SetInventory(const wire::Inventory& inventory, const Database& database) {
    itemData = MakeSlots(inventory.items, [&](const wire::Item& item, uint32_t slot) {
        return ItemData{database.MapIdToItemEntry(item.id), slot, item.quantity};
    });
    equipmentData = MakeSlots(inventory.equipments, [&](const wire::Equipment& piece, uint32_t slot) {
        return EquipmentData{database.MapIdToEquipmentEntry(piece.id), slot, piece.quantity, piece.rank};
    });
    catData = MakeSlots(inventory.cats, [](const wire::Cat& cat, uint32_t slot) {
        return CatData{cat, slot};
    });
    furnitureData = MakeSlots(inventory.furnitures, [](const wire::Furniture& piece, uint32_t slot) {
        return ItemFurnitureData{piece, slot};
    });
    uniqueData = MakeSlots(inventory.unique, [&](const wire::Unique& unique, uint32_t slot) {
        return UniqueData{KnownOrPlaceholder(unique.id, database), slot};
    });
}

Database::UniqueEntry UserData::KnownOrPlaceholder(uint32_t uniqueId, const Database& database) {
    // The lookup gives null for an unknown id. With an unknown unique in the middle of three, the
    // third still gets slot 2; leaving it out would make that 1.
    if (const Database::UniqueEntry* entry = database.MapIdToItemUniqueEntry(uniqueId)) {
        return *entry;
    }
    Database::UniqueEntry placeholder;
    placeholder.Id = uniqueId;
    placeholder.Type = UniqueType::MAX;
    return placeholder;
}

void UserData::UpdateItemData(uint32_t slot, Database::ItemEntry entry, uint32_t quantity) {
    ReplaceOrAppend(itemData, {std::move(entry), slot, quantity});
}

void UserData::RemoveItemSlot(uint32_t slot) {
    RemoveSlot(itemData, slot);
}

uint32_t UserData::GetItemQuantityById(uint32_t id) const {
    // Stops at the first stack with this id, so it relies on an item having one stack. An item
    // that the player lacks counts as 0.
    const auto found = std::ranges::find(itemData, id, [](const ItemData& stack) { return stack.Item.Id; });
    return found != itemData.end() ? found->Quantity : 0;
}

void UserData::UpdateUniqueData(uint32_t slot, const Database::UniqueEntry& entry) {
    // A slot equal to the size is allowed and appends; beyond that, the insert position would lie
    // outside the list.
    if (slot > uniqueData.size()) {
        throw std::out_of_range(fmt::format("unique slot {} would leave a gap", slot));
    }
    // Inserting at 1 among slots 0, 1, 2 gives 0, 1, 1, 2, so behind the new entry Slot no longer
    // tells the position.
    uniqueData.insert(uniqueData.begin() + slot, {entry, slot});
}

void UserData::UpdateEquipmentData(uint32_t slot, Database::EquipmentEntry entry, uint32_t quantity,
                                   uint32_t rank) {
    ReplaceOrAppend(equipmentData, {std::move(entry), slot, quantity, rank});
}

void UserData::RemoveEquipmentSlot(uint32_t slot) {
    RemoveSlot(equipmentData, slot);
}

void UserData::UpdateFurnitureData(uint32_t slot, uint32_t id, uint32_t quantity) {
    ReplaceOrAppend(furnitureData, {{id, quantity}, slot});
}

void UserData::RemoveFurnitureSlot(uint32_t slot) {
    RemoveSlot(furnitureData, slot);
}

void UserData::UpdateCatData(wire::Cat cat, uint32_t slot) {
    // The list receives a copy, so this entry is still whole for the second event, even if a
    // listener of the first one changes the list.
    const CatData entry{std::move(cat), slot};
    ReplaceOrAppend(catData, entry);
    InvokeOnUpdateCat();
    InvokeOnUpdateIndividualCat(entry);
}

void UserData::RemoveCatSlot(uint32_t slot) {
    // Preset teams name cats by id, so the renumbering does not affect them. They are not searched
    // for the removed cat, and GetTeamPower throws for a preset that still names it.
    RemoveSlot(catData, slot);
}

std::optional<UserData::CatData> UserData::GetCatDataSlot(uint32_t slot) const {
    return EntryAt(catData, slot);
}

std::optional<UserData::CatData> UserData::GetCatDataById(uint64_t id) const {
    // An unknown id arrives as -1, which EntryAt turns into an empty result.
    return EntryAt(catData, GetCatSlotById(id));
}

uint32_t UserData::GetCatSlotEnergy(uint32_t slot) const {
    return slot < catData.size() ? catData[slot].cat.energy : Qen::Const::CAT_MAX_ENERGY;
}

int UserData::GetCatSlotById(uint64_t id) const {
    // Gives the position in the list, found by a search from the front, and does not read the
    // stored Slot.
    const auto found = std::ranges::find(catData, id, [](const CatData& entry) { return entry.cat.id; });
    return found != catData.end() ? static_cast<int>(found - catData.begin()) : -1;
}

void UserData::UpdatePresetTeamData(int slot, PresetTeamData team) {
    if (slot >= 0 && slot < std::ssize(presetTeamData)) {
        presetTeamData[static_cast<std::size_t>(slot)] = std::move(team);
    }
}

std::optional<UserData::PresetTeamData> UserData::GetPresetTeamData(int slot) const {
    return EntryAt(presetTeamData, slot);
}

bool UserData::IsCatInTeam(uint64_t catId) const {
    // The emptiness test must come first, because front() of an empty vector is undefined.
    return !presetTeamData.empty() && std::ranges::count(presetTeamData.front().Players, catId) > 0;
}

}  // namespace qf
