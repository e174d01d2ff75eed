/// Keeps a whole list, and hands it on filtered and ordered as the player chooses on the sort bar.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "cats/selection/selection_entries.h"
#include "cats/selection/sort_bar.h"
#include "core/loading/main_canvas.h"
#include "engine/scene/template.h"

namespace qf {

// Base of the sortable lists. `Setup` must come first, as it stores the display callback and wires
// the bar. After that each change, whether of entries, filter, sort or direction, stores its value
// and ends in `UpdateList`, which works out the shown list afresh and passes it to the display.
// Derived classes hold no state and only answer `Menu`, `Filter` and `KeyOf`.
template <class Entry, class FilterType>
class SortAndFilter : public Component {
public:
    using Entries = std::vector<Entry>;

    void Describe(Fields& fields) override {
        fields("uiSortAndFilterButton", uiSortAndFilterButton);
        fields("filterWindowTemplate", filterWindowTemplate);
    }

    /// Displays at once. The filter and the direction stay as they were; a sort that the menu lacks counts as
    /// `SLOT`.
    void Setup(Entries entries, std::function<void(const Entries&)> display,
               SortType defaultSort = SortType::SLOT) {
        // Entries and display must be stored before the bar is set up: the bar switches on its
        // default toggle, which calls back into `SetSortingType` and displays the list.
        originalEntries = std::move(entries);
        updateUI = std::move(display);
        // The bar keeps these callbacks with a plain `this`, so it must not call them once this
        // component is gone.
        const UISortAndFilterButton::Param bar{
            .DoFilter = [this] { OpenFilterWindow(); },
            .DoOrder = [this] { FlipOrder(); },
            .IsAscending = [this] { return isAscending; },
            .DoSort = [this](SortType type) { SetSortingType(type); },
            .UsedSortType = Menu(),
        };
        // The bar listens just to the toggles in the menu. A default outside it would switch on a
        // toggle that reports nothing, and the list would not be displayed.
        const bool isOffered = std::ranges::count(bar.UsedSortType, defaultSort) > 0;
        uiSortAndFilterButton->Setup(bar, isOffered ? defaultSort : SortType::SLOT);
    }

    // For a list that changed while on show: filter, sort and direction stay as the player left
    // them.
    void UpdateEntries(Entries entries) {
        originalEntries = std::move(entries);
        UpdateList();
    }

    void SetFilterType(FilterType type) {
        filterType = type;
        UpdateList();
    }

    // Called by the bar, so it leaves the bar's own toggle and caption alone.
    void SetSortingType(SortType type) {
        sortType = type;
        UpdateList();
    }

protected:
    // Must contain `SLOT`, the fallback of `Setup`.
    virtual std::vector<SortType> Menu() const = 0;
    // Gets its own copy of the entries and may move from it.
    virtual Entries Filter(Entries entries, FilterType type) const = 0;
    virtual uint32_t KeyOf(const Entry& entry, SortType type) const = 0;

private:
    // The bar asks `IsAscending` straight after this, so the flag must have changed by the time it
    // returns.
    void FlipOrder() {
        isAscending = !isAscending;
        UpdateList();
    }

    void OpenFilterWindow() {
        const Handle<Node> window = Utility::MoveUIToMainCanvas(filterWindowTemplate.Instantiate());
        if (const Handle<UIFilterWindow> filter = window->GetComponent<UIFilterWindow>()) {
            // The window reports plain numbers, so its buttons must be bound to the values of this
            // list's own `FilterType`.
            filter->Setup(Guard([this](int value) { SetFilterType(static_cast<FilterType>(value)); }));
        }
    }

    void UpdateList() const {
        // Starts from the whole list, not from what was last shown, so that going back to `ALL`
        // restores every entry.
        Entries kept = Filter(originalEntries, filterType);

        // A key may be costly, so each is worked out once.
        std::vector<std::pair<int64_t, std::size_t>> order;
        for (std::size_t index = 0; index < kept.size(); ++index) {
            // Widened to a signed type so that the key can be negated for descending order: 7
            // becomes -7, where an unsigned key would wrap.
            const int64_t key = KeyOf(kept[index], sortType);
            order.emplace_back(isAscending ? key : -key, index);
        }
        // Pairs compare by key, then by index, so equal keys keep their order in both directions.
        // Descending keys 3, 5, 3 give (-5, 1), (-3, 0), (-3, 2), hence entries 1, 0, 2; reversing
        // an ascending result would swap the two threes.
        std::ranges::sort(order);

        Entries sorted;
        for (const auto& [key, index] : order) {
            // Each index occurs once, so no entry is moved from twice.
            sorted.push_back(std::move(kept[index]));
        }
        CallIfSet(updateUI, sorted);
    }

    Handle<UISortAndFilterButton> uiSortAndFilterButton;
    Template<> filterWindowTemplate;

    Entries originalEntries;
    std::function<void(const Entries&)> updateUI;
    SortType sortType = SortType::SLOT;
    FilterType filterType = FilterType::ALL;
    // Descending at first, so the highest slot or rank leads.
    bool isAscending = false;
};

/// The values between the named ones follow the ranks, `CatClass` and `Archetype`.
enum class CatFilterType { ALL, RANK1, RANK20 = 20, ST, GK = 26, TARGETMAN, SWEEPER = 45 };
/// The values between the named ones follow `CatStatType` and the ranks.
enum class EquipmentFilterType { ALL, FUSIONABLE, PASSING, DIVE_SPEED = 16, RANK1, RANK20 = 36 };
// The order after `ALL` is tied to the table in `UIItemSortAndFilter::Filter`.
enum class ItemFilterType { ALL, SIMULATION, CONSUMABLE, UPLEVEL, ASCENSION };
// The values after `ALL` follow `UniqueType`, one higher each.
enum class UniqueFilterType { ALL, FORMATION, INSTRUCTION, OUTFIT };

class UICatSortAndFilter : public SortAndFilter<CatSelectionEntry, CatFilterType> {
protected:
    std::vector<SortType> Menu() const override;
    Entries Filter(Entries entries, CatFilterType type) const override;
    uint32_t KeyOf(const CatSelectionEntry& entry, SortType type) const override;
};

class UIEquipmentSortAndFilter : public SortAndFilter<EquipmentSelectionEntry, EquipmentFilterType> {
protected:
    std::vector<SortType> Menu() const override;
    Entries Filter(Entries entries, EquipmentFilterType type) const override;
    uint32_t KeyOf(const EquipmentSelectionEntry& entry, SortType type) const override;
};

class UIItemSortAndFilter : public SortAndFilter<ItemSelectionEntry, ItemFilterType> {
protected:
    std::vector<SortType> Menu() const override;
    Entries Filter(Entries entries, ItemFilterType type) const override;
    uint32_t KeyOf(const ItemSelectionEntry& entry, SortType type) const override;
};

class UIUniqueSortAndFilter : public SortAndFilter<UniqueSelectionEntry, UniqueFilterType> {
protected:
    std::vector<SortType> Menu() const override;
    Entries Filter(Entries entries, UniqueFilterType type) const override;
    uint32_t KeyOf(const UniqueSelectionEntry& entry, SortType type) const override;
};

}  // namespace qf
