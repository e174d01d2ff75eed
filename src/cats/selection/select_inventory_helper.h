/// Turns the player's lists into the entries of a picker, and narrows them. Each returns a list in the order
/// of its input.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "cats/selection/selection_entries.h"
#include "data/store/user_data.h"

namespace qf::SelectInventoryHelper {

/// How often each slot (or id) has been picked.
using Picked = std::map<uint32_t, uint32_t>;

CatEntries ConvertCatData(const std::vector<UserData::CatData>& cats);
ItemEntries ConvertItemData(const std::vector<UserData::ItemData>& items);
UniqueEntries ConvertUniqueData(const std::vector<UserData::UniqueData>& uniques);
EquipmentEntries ConvertEquipmentData(const std::vector<UserData::EquipmentData>& equipment);
std::vector<ItemFurnitureSelectionEntry> ConvertItemFurnitureData(
    const std::vector<UserData::ItemFurnitureData>& furniture);

ItemEntries FilterItemByType(ItemEntries list, ItemType type);
ItemEntries FilterItemByValue(ItemEntries list, int value);
ItemEntries FilterItemByParam(ItemEntries list, const Database& database, const std::string& param);
/// A unique that the tables lack is of no type.
UniqueEntries FilterUniqueByType(UniqueEntries list, UniqueType type);
EquipmentEntries FilterEquipmentByIdAndRank(EquipmentEntries list, std::optional<uint32_t> id,
                                            std::optional<uint32_t> rank);
EquipmentEntries FilterEquipmentCustom(EquipmentEntries list,
                                       const std::function<bool(const EquipmentSelectionEntry&)>& filterFunc);
EquipmentEntries FilterEquipmentByRank(EquipmentEntries list, uint32_t rank);
EquipmentEntries FilterEquipmentByStatType(EquipmentEntries list, CatStatType statType);
CatEntries FilterCatCustom(CatEntries list, const std::function<bool(const CatSelectionEntry&)>& filterFunc);
CatEntries FilterCatByRank(CatEntries list, uint32_t rank);
CatEntries FilterCatByArchetype(CatEntries list, uint32_t archetype);
CatEntries FilterCatByClass(CatEntries list, CatClass catClass);

Picked ExcludeListToDictionary(const std::vector<uint32_t>& slots);
/// These two leave each stack with the units that are still free, and drop one that has none.
ItemEntries ExcludeSelectedItem(ItemEntries list, const Picked& selectedSlot);
EquipmentEntries ExcludeSelectedEquipment(EquipmentEntries list, const Picked& selectedSlot);
UniqueEntries ExcludeSelectedUnique(UniqueEntries list, const Picked& selectedSlot);
UniqueEntries ExcludeSelectedUniqueById(UniqueEntries list, const Picked& selectedId);
UniqueEntries ExcludeSelectedUniqueByType(UniqueEntries list, UniqueType type);
CatEntries ExcludeSelectedCat(CatEntries list, const std::set<uint32_t>& selectedSlot);

// The list, followed by what every player has without owning it.
[[nodiscard]] UniqueEntries AddDefaultFormation(UniqueEntries list);
[[nodiscard]] UniqueEntries AddDefaultOutFit(UniqueEntries list);
[[nodiscard]] UniqueEntries AddDefaultTheme(UniqueEntries list);
[[nodiscard]] CatEntries AddDefaultCat(CatEntries list);

std::string GetImageFromDefaultSlot(uint32_t id);
/// An ordering that puts the highest value first.
bool CompareItemByValue(const ItemSelectionEntry& a, const ItemSelectionEntry& b);

}  // namespace qf::SelectInventoryHelper
