/// Opens a picker at once. A pick calls `onClick` and closes it.
///
/// With an empty list it says so, and offers a button for `onListEmpty` when that is set.
#pragma once

#include <functional>
#include <string>

#include "cats/selection/selection_entries.h"
#include "cats/selection/sort_bar.h"
#include "core/loading/resource_loader.h"

namespace qf::SelectInventoryHelper {

// A path chooses the window, a creator the panel type in it. The two vary separately:
// `UICatDetailView::ChooseOutfit` opens `outfitSelectionPath` through `CreateSelectUniquePanel`.
// The prefab must carry the panel type that its creator looks for.
inline constexpr char itemSelectionPath[] = "Prefabs/SelectWindows/ItemSelectionWindow";
inline constexpr char equipmentSelectionPath[] = "Prefabs/SelectWindows/EquipmentSelectionWindow";
inline constexpr char catSelectionPath[] = "Prefabs/SelectWindows/CatSelectionWindow";
inline constexpr char formationSelectionPath[] = "Prefabs/SelectWindows/FormationSelectionWindow";
inline constexpr char tacticSelectionPath[] = "Prefabs/SelectWindows/TacticSelectionWindow";
inline constexpr char outfitSelectionPath[] = "Prefabs/SelectWindows/OutfitSelectionWindow";
inline constexpr char uniqueSelectionPath[] = "Prefabs/SelectWindows/UniqueSelectionWindow";
inline constexpr char refillEnergySelectionPath[] = "Prefabs/SelectWindows/RefillEnergySelectionWindow";

// The entry comes by reference and the panel closes right after the call, so a callback that acts
// later should copy what it needs.
template <class Entry>
using OnPick = std::function<void(const Entry&)>;

// Callers name just the options they need, but designated initializers must keep the order of
// declaration here.
struct CatPanelOptions {
    /// Takes a cat's id; those for which it holds get a marker.
    std::function<bool(uint64_t)> isCatInTeam{};
    Action onListEmpty{};
    std::string path = catSelectionPath;
    SortType defaultSort = SortType::SLOT;
};

// `options` need not outlive the call, as whatever the panel keeps is copied out of it. The list
// is taken by value, so a caller that is done with its own can move it in.
void CreateSelectCatPanel(CatEntries list, OnPick<CatSelectionEntry> onClick,
                          const ResourceLoader& resourceLoader, const CatPanelOptions& options = {});
void CreateSelectItemPanel(ItemEntries list, OnPick<ItemSelectionEntry> onClick,
                           const ResourceLoader& resourceLoader, Action onListEmpty = {},
                           const std::string& path = itemSelectionPath);
void CreateSelectEquipmentPanel(EquipmentEntries list, OnPick<EquipmentSelectionEntry> onClick,
                                const ResourceLoader& resourceLoader, Action onListEmpty = {},
                                const std::string& path = equipmentSelectionPath);
// Serves the kinds of unique entry alike; the caller filters the list down to one kind beforehand.
void CreateSelectUniquePanel(UniqueEntries list, OnPick<UniqueSelectionEntry> onClick,
                             const ResourceLoader& resourceLoader, Action onListEmpty = {},
                             const std::string& path = uniqueSelectionPath);

}  // namespace qf::SelectInventoryHelper
