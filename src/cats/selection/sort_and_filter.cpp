/*
 * Supplies what `SortAndFilter` leaves open for each kind of list: the sorts on offer, the entries
 * that a filter value keeps, and the number to sort by. The base reads `Menu` once per `Setup`;
 * each update then runs `Filter` on the whole list and `KeyOf` on every entry that is left. Filter
 * values form unbroken runs, so the distance from the start of a run gives the rank, class,
 * archetype or stat. A filter value outside the runs keeps the whole list, and a sort without a
 * key of its own goes by slot.
 */
#include "cats/selection/sort_and_filter.h"

#include <array>
#include <optional>

#include "cats/selection/select_inventory_helper.h"
#include "data/store/player_cats.h"

namespace qf {

namespace {

namespace Lists = SelectInventoryHelper;

// The least that counts as fusionable: a stack of 4 is filtered out, one of 5 stays.
constexpr uint32_t PIECES_FOR_A_FUSION = 5;

/// How far `value` lies after `first`; none outside the run of values from there to `last`.
template <class Enum>
std::optional<uint32_t> PlaceIn(Enum value, Enum first, Enum last) {
    // Both ends belong to the run. The check must come first, because the unsigned subtraction
    // would wrap for a value below `first`.
    if (value < first || value > last) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(value) - static_cast<uint32_t>(first);
}

}  // namespace

QF_COMPONENT(UICatSortAndFilter);
QF_COMPONENT(UIEquipmentSortAndFilter);
QF_COMPONENT(UIItemSortAndFilter);
QF_COMPONENT(UIUniqueSortAndFilter);

// The order here is the order on screen. A sort added here also needs a case in `KeyOf`, or it
// will quietly sort by slot.
std::vector<SortType> UICatSortAndFilter::Menu() const {
    return {SortType::SLOT, SortType::RANK, SortType::LEVEL, SortType::ENERGY, SortType::COMBAT_POWER};
}

// The runs lie end to end, 1 to 20, 21 to 26 and 27 to 45, so at most one branch takes the entries
// and `ALL` falls through to the end.
CatEntries UICatSortAndFilter::Filter(Entries entries, CatFilterType type) const {
    // Ranks count from 1 and places from 0: value 7 has place 6 and keeps rank 7.
    if (const auto place = PlaceIn(type, CatFilterType::RANK1, CatFilterType::RANK20)) {
        return Lists::FilterCatByRank(std::move(entries), *place + 1);
    }
    // Value 23 has place 2 and becomes the `CatClass` numbered 2, so the run must keep that enum's
    // order, starting from 0.
    if (const auto place = PlaceIn(type, CatFilterType::ST, CatFilterType::GK)) {
        return Lists::FilterCatByClass(std::move(entries), static_cast<CatClass>(*place));
    }
    if (const auto place = PlaceIn(type, CatFilterType::TARGETMAN, CatFilterType::SWEEPER)) {
        return Lists::FilterCatByArchetype(std::move(entries), *place);
    }
    return entries;
}

uint32_t UICatSortAndFilter::KeyOf(const CatSelectionEntry& entry, SortType type) const {
    switch (type) {
        case SortType::RANK:
            return entry.rank;
        case SortType::LEVEL:
            return entry.level;
        case SortType::ENERGY:
            return entry.energy;
        case SortType::COMBAT_POWER:
            // The entry's stats leave equipment out, so it is looked up by slot at this moment;
            // the slot must still be that of the same cat.
            return Utility::GetCombatPower(static_cast<Archetype>(entry.archetype), entry.stats,
                                           Utility::GetCatEquipmentBySlot(entry.slot));
        default:
            return entry.slot;
    }
}

std::vector<SortType> UIEquipmentSortAndFilter::Menu() const {
    return {SortType::SLOT, SortType::TYPE, SortType::RANK, SortType::QUANTITY};
}

EquipmentEntries UIEquipmentSortAndFilter::Filter(Entries entries, EquipmentFilterType type) const {
    if (type == EquipmentFilterType::FUSIONABLE) {
        return Lists::FilterEquipmentCustom(
            std::move(entries), [](const auto& stack) { return stack.quantity >= PIECES_FOR_A_FUSION; });
    }
    // Values 2 to 16 become `CatStatType` 0 to 14.
    if (const auto place = PlaceIn(type, EquipmentFilterType::PASSING, EquipmentFilterType::DIVE_SPEED)) {
        return Lists::FilterEquipmentByStatType(std::move(entries), static_cast<CatStatType>(*place));
    }
    // This run starts at 17, so value 20 has place 3 and keeps rank 4.
    if (const auto place = PlaceIn(type, EquipmentFilterType::RANK1, EquipmentFilterType::RANK20)) {
        return Lists::FilterEquipmentByRank(std::move(entries), *place + 1);
    }
    return entries;
}

uint32_t UIEquipmentSortAndFilter::KeyOf(const EquipmentSelectionEntry& entry, SortType type) const {
    switch (type) {
        // Sorting by id puts entries of the same type side by side.
        case SortType::TYPE:
            return entry.id;
        case SortType::RANK:
            return entry.rank;
        case SortType::QUANTITY:
            return entry.quantity;
        default:
            return entry.slot;
    }
}

std::vector<SortType> UIItemSortAndFilter::Menu() const {
    return {SortType::SLOT, SortType::TYPE, SortType::QUANTITY};
}

ItemEntries UIItemSortAndFilter::Filter(Entries entries, ItemFilterType type) const {
    // A table in the order of `ItemFilterType`, so that `ItemType` may number its values
    // differently. A filter value added to the run needs its entry at the same place here, or `at`
    // throws.
    constexpr std::array TYPES{ItemType::SIMULATION, ItemType::CONSUMABLE, ItemType::UPLEVEL,
                               ItemType::ASCENSION};
    const auto place = PlaceIn(type, ItemFilterType::SIMULATION, ItemFilterType::ASCENSION);
    return place ? Lists::FilterItemByType(std::move(entries), TYPES.at(*place)) : entries;
}

uint32_t UIItemSortAndFilter::KeyOf(const ItemSelectionEntry& entry, SortType type) const {
    if (type == SortType::QUANTITY) {
        return entry.quantity;
    }
    return type == SortType::TYPE ? entry.id : entry.slot;
}

std::vector<SortType> UIUniqueSortAndFilter::Menu() const {
    return {SortType::SLOT, SortType::TYPE};
}

UniqueEntries UIUniqueSortAndFilter::Filter(Entries entries, UniqueFilterType type) const {
    // Values 1 to 3 become `UniqueType` 0 to 2; `ALL` has no place and leaves the list whole.
    const auto place = PlaceIn(type, UniqueFilterType::FORMATION, UniqueFilterType::OUTFIT);
    return place ? Lists::FilterUniqueByType(std::move(entries), static_cast<UniqueType>(*place)) : entries;
}

uint32_t UIUniqueSortAndFilter::KeyOf(const UniqueSelectionEntry& entry, SortType type) const {
    return type == SortType::TYPE ? entry.id : entry.slot;
}

}  // namespace qf
