/*
 * Builds picker entries from the player's stored data, then narrows or extends lists of them. The
 * converters share `ConvertAll`, and the filters and exclusions come down to `Where` with a rule
 * of their own. Lists are taken by value and handed back, so calls can be nested and a caller's
 * own list stays as it was unless it is moved in. Nothing is remembered between calls, but several
 * rules read the game's tables, since an entry carries only part of what is known about its id.
 */
#include "cats/selection/select_inventory_helper.h"

#include <algorithm>
#include <utility>

#include "core/state/lookups.h"
#include "data/formulas/cat_classes.h"
#include "data/store/current_data.h"
#include "data/store/player_cats.h"
#include "match_engine/const.h"

namespace qf::SelectInventoryHelper {

namespace {

template <class Source, class Convert>
auto ConvertAll(const std::vector<Source>& sources, Convert convert) {
    // The entry type is whatever `convert` returns. All entries are created first and then
    // overwritten in place, so that type must be default constructible.
    std::vector<std::invoke_result_t<Convert, const Source&>> entries(sources.size());
    std::ranges::transform(sources, entries.begin(), convert);
    return entries;
}

template <class Entry, class Rule>
std::vector<Entry> Where(std::vector<Entry> list, const Rule& keeps) {
    // `keeps` says what stays, hence the negation. The erasure preserves the order of the rest.
    std::erase_if(list, [&](const Entry& entry) { return !keeps(entry); });
    return list;
}

template <class Stack>
std::vector<Stack> WithoutPicked(std::vector<Stack> list, const Picked& picked) {
    for (Stack& stack : list) {
        if (const auto found = picked.find(stack.slot); found != picked.end()) {
            // The quantity is unsigned, so the subtraction is capped to keep it from wrapping: 5
            // units with 2 picked leave 3, and 2 units with 3 picked leave 0.
            stack.quantity -= std::min(stack.quantity, found->second);
        }
    }
    // A stack goes only if it is at 0 and its slot was picked; one that came in with 0 and was
    // never picked stays.
    return Where(std::move(list),
                 [&](const Stack& stack) { return stack.quantity > 0 || !picked.contains(stack.slot); });
}

// A missing table entry gives false for every type, so `FilterUniqueByType` drops such a unique
// while `ExcludeSelectedUniqueByType` keeps it.
bool IsOfType(const UniqueSelectionEntry& unique, UniqueType type) {
    const auto entry = Utility::GetUniqueEntryById(unique.id);
    return entry && entry->Type == type;
}

UniqueEntries WithDefaults(UniqueEntries list, std::initializer_list<uint32_t> ids) {
    for (const uint32_t id : ids) {
        // Defaults have no slot in the player's data, so each gets one from its id: 3101 becomes
        // `DEFAULT_ITEM_SLOT` + 3101. Different ids thus never share a slot within one call.
        list.push_back({id, Qen::Const::DEFAULT_ITEM_SLOT + id, GetImageFromDefaultSlot(id)});
    }
    return list;
}

// Shared by `ConvertCatData` and `AddDefaultCat`, so a field added here reaches both. The slot
// comes from the surrounding record, the rest from the cat itself.
CatSelectionEntry EntryOf(const UserData::CatData& data) {
    const wire::Cat& cat = data.cat;
    return {.id = cat.id,
            .archetype = cat.archetype,
            .rank = cat.rank,
            .level = cat.level,
            .shape = cat.appearance.shape,
            .texture = cat.appearance.texture,
            .face = cat.appearance.face,
            .slot = data.Slot,
            .energy = cat.energy,
            .stats = cat.stats,
            .name = cat.name};
}

}  // namespace

CatEntries ConvertCatData(const std::vector<UserData::CatData>& cats) {
    return ConvertAll(cats, EntryOf);
}

ItemEntries ConvertItemData(const std::vector<UserData::ItemData>& items) {
    return ConvertAll(items, [](const UserData::ItemData& data) {
        // Filled by position, as are the unique, equipment and furniture entries below. Equipment
        // has its rank between id and quantity, so the argument orders differ.
        return ItemSelectionEntry{data.Item.Id, data.Quantity, data.Slot, data.Item.Image()};
    });
}

UniqueEntries ConvertUniqueData(const std::vector<UserData::UniqueData>& uniques) {
    return ConvertAll(uniques, [](const UserData::UniqueData& data) {
        return UniqueSelectionEntry{data.Unique.Id, data.Slot, data.Unique.Image()};
    });
}

EquipmentEntries ConvertEquipmentData(const std::vector<UserData::EquipmentData>& equipment) {
    return ConvertAll(equipment, [](const UserData::EquipmentData& data) {
        return EquipmentSelectionEntry{data.Equipment.Id, data.Rank, data.Quantity, data.Slot,
                                       data.Equipment.Image()};
    });
}

std::vector<ItemFurnitureSelectionEntry> ConvertItemFurnitureData(
    const std::vector<UserData::ItemFurnitureData>& furniture) {
    return ConvertAll(furniture, [](const UserData::ItemFurnitureData& data) {
        // The picture comes from the table entry here, not from the player's record as for items,
        // uniques and equipment.
        const auto entry = Utility::CurrentDatabase().MapIdToItemFurnitureEntry(data.furniture.id);
        return ItemFurnitureSelectionEntry{data.furniture.id, data.furniture.quantity, data.Slot,
                                           entry.Image()};
    });
}

ItemEntries FilterItemByType(ItemEntries list, ItemType type) {
    return Where(std::move(list),
                 [&](const auto& item) { return Utility::GetItemEntryById(item.id).Type == type; });
}

ItemEntries FilterItemByValue(ItemEntries list, int value) {
    return Where(std::move(list),
                 [&](const auto& item) { return Utility::GetItemEntryById(item.id).Value == value; });
}

ItemEntries FilterItemByParam(ItemEntries list, const Database& database, const std::string& param) {
    // Looks the item up in the database it is given, whereas the filters by type and value go
    // through `Utility`.
    return Where(std::move(list),
                 [&](const auto& item) { return database.MapIdToItemEntry(item.id).Params == param; });
}

UniqueEntries FilterUniqueByType(UniqueEntries list, UniqueType type) {
    return Where(std::move(list), [&](const auto& unique) { return IsOfType(unique, type); });
}

EquipmentEntries FilterEquipmentByIdAndRank(EquipmentEntries list, std::optional<uint32_t> id,
                                            std::optional<uint32_t> rank) {
    // An empty optional sets no condition: id 7 without a rank keeps piece 7 in every rank, and
    // two empty ones keep the whole list.
    return Where(std::move(list),
                 [&](const auto& piece) { return (!id || piece.id == id) && (!rank || piece.rank == rank); });
}

EquipmentEntries FilterEquipmentCustom(
    EquipmentEntries list, const std::function<bool(const EquipmentSelectionEntry&)>& filterFunc) {
    // An empty `filterFunc` throws `std::bad_function_call` at the first entry, so callers must
    // pass a real one; the same holds for `FilterCatCustom`.
    return Where(std::move(list), filterFunc);
}

EquipmentEntries FilterEquipmentByRank(EquipmentEntries list, uint32_t rank) {
    return FilterEquipmentByIdAndRank(std::move(list), std::nullopt, rank);
}

EquipmentEntries FilterEquipmentByStatType(EquipmentEntries list, CatStatType statType) {
    return Where(std::move(list), [&](const auto& piece) {
        // Asks only whether the piece's table entry lists the stat, not how large its bonus is.
        return Utility::GetEquipmentEntryById(piece.id).Stats.contains(statType);
    });
}

CatEntries FilterCatCustom(CatEntries list, const std::function<bool(const CatSelectionEntry&)>& filterFunc) {
    return Where(std::move(list), filterFunc);
}

CatEntries FilterCatByRank(CatEntries list, uint32_t rank) {
    return Where(std::move(list), [&](const auto& cat) { return cat.rank == rank; });
}

CatEntries FilterCatByArchetype(CatEntries list, uint32_t archetype) {
    return Where(std::move(list), [&](const auto& cat) { return cat.archetype == archetype; });
}

CatEntries FilterCatByClass(CatEntries list, CatClass catClass) {
    return Where(std::move(list), [&](const auto& cat) {
        // An entry stores no class, so it is derived from the archetype, the same way `ShowEntry`
        // does for the slot.
        return Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.archetype)) == catClass;
    });
}

Picked ExcludeListToDictionary(const std::vector<uint32_t>& slots) {
    Picked picked;
    for (const uint32_t slot : slots) {
        // A new key starts at 0, so slots 4, 4, 9 give 4 picked twice and 9 once. `WithoutPicked`
        // relies on these counts.
        ++picked[slot];
    }
    return picked;
}

ItemEntries ExcludeSelectedItem(ItemEntries list, const Picked& selectedSlot) {
    return WithoutPicked(std::move(list), selectedSlot);
}

EquipmentEntries ExcludeSelectedEquipment(EquipmentEntries list, const Picked& selectedSlot) {
    return WithoutPicked(std::move(list), selectedSlot);
}

UniqueEntries ExcludeSelectedUnique(UniqueEntries list, const Picked& selectedSlot) {
    // A unique has no quantity, so one pick of its slot removes it and the count in `selectedSlot`
    // is ignored.
    return Where(std::move(list), [&](const auto& unique) { return !selectedSlot.contains(unique.slot); });
}

UniqueEntries ExcludeSelectedUniqueById(UniqueEntries list, const Picked& selectedId) {
    // Here the keys are ids, not slots: every copy of a picked unique goes, whichever slot it is
    // in.
    return Where(std::move(list), [&](const auto& unique) { return !selectedId.contains(unique.id); });
}

UniqueEntries ExcludeSelectedUniqueByType(UniqueEntries list, UniqueType type) {
    return Where(std::move(list), [&](const auto& unique) { return !IsOfType(unique, type); });
}

CatEntries ExcludeSelectedCat(CatEntries list, const std::set<uint32_t>& selectedSlot) {
    return Where(std::move(list), [&](const auto& cat) { return !selectedSlot.contains(cat.slot); });
}

UniqueEntries AddDefaultFormation(UniqueEntries list) {
    // The defaults go to the end without a check for duplicates, so calling this twice on one list
    // adds them twice.
    return WithDefaults(std::move(list), {3101, 3102, 3103});
}

UniqueEntries AddDefaultOutFit(UniqueEntries list) {
    return WithDefaults(std::move(list), {4000, 4001});
}

UniqueEntries AddDefaultTheme(UniqueEntries list) {
    return WithDefaults(std::move(list), {9001});
}

CatEntries AddDefaultCat(CatEntries list) {
    // `cat` refers into the list, so nothing may be appended before the writes below; growth could
    // move the entry.
    CatSelectionEntry& cat = list.emplace_back(EntryOf(Utility::GetDefaultCatData()));
    // The id and the energy replace whatever the default data holds.
    cat.id = 0;
    cat.energy = Qen::Const::CAT_MAX_ENERGY;
    return list;
}

std::string GetImageFromDefaultSlot(uint32_t id) {
    return table::ItemKeys{id}.Image();
}

bool CompareItemByValue(const ItemSelectionEntry& a, const ItemSelectionEntry& b) {
    // Must stay a strict comparison, since sorting requires that equal values compare false both
    // ways. Values 50 and 20 give true, the reverse of the ascending order in `EnergyItemsOf`.
    return Utility::GetItemEntryById(a.id).Value > Utility::GetItemEntryById(b.id).Value;
}

}  // namespace qf::SelectInventoryHelper
