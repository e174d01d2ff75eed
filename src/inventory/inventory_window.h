/// The inventory: items, equipment and the other unique things, each on a tab with its own sort bar, and a
/// panel for the chosen entry with its discard and fusion buttons.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "cats/selection/sort_and_filter.h"
#include "engine/canvas/toggle.h"
#include "inventory/discard_dialog.h"
#include "inventory/inventory_data_views.h"
#include "ui/kit/dialogs/empty_list.h"

namespace qf {

class UIInventory : public Component {
public:
    enum class Tab { Item, Equipment, Other };

    struct Param {
        int EquipmentMaxCapacity = 0;
        int ItemMaxCapacity = 0;
        std::vector<UserData::ItemData> ItemData;
        std::vector<UserData::EquipmentData> EquipmentData;
        std::vector<UserData::UniqueData> UniqueData;
        Action OnDestroy{};
        /// Opens the equipment fusion with that stack chosen.
        std::function<void(std::optional<uint32_t> slot)> SetupFusion{};
        /// What an empty list offers; may be unset.
        Action OpenGacha{};
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup, Tab tab);
    /// `Setup` with the player's lists and limits, followed by their changes while the window is open.
    void SetupForPlayer(Tab tab, std::function<void(std::optional<uint32_t> slot)> setupFusion = {},
                        Action openGacha = {});
    void SelectTab(Tab tab) const;

    void UpdateItemData(const std::vector<UserData::ItemData>& list);
    void UpdateEquipmentData(const std::vector<UserData::EquipmentData>& list);
    void UpdateUniqueData(const std::vector<UserData::UniqueData>& list);

private:
    template <class Data, class Entry, class Sorter>
    struct Shelf {
        Handle<Node> view;
        Handle<Node> grid;
        Handle<Toggle> toggle;
        Handle<UIEmptyList> emptyList;
        /// Optional.
        Handle<LocalizedTextBase> capacityText;
        Handle<Sorter> sorter;
        int capacity = 0;
        std::vector<Data> all;
        std::vector<Data> shown;
        Vusk::UIKit::ObservableList<Data> list;
    };

    using ItemShelf = Shelf<UserData::ItemData, ItemSelectionEntry, UIItemSortAndFilter>;
    using EquipmentShelf = Shelf<UserData::EquipmentData, EquipmentSelectionEntry, UIEquipmentSortAndFilter>;
    using UniqueShelf = Shelf<UserData::UniqueData, UniqueSelectionEntry, UIUniqueSortAndFilter>;

    void OnDestroyed() override { CallIfSet(param.OnDestroy); }
    template <class View, class Shelved>
    void SetUpShelf(Shelved& shelf, const ResourceLoader& loader);
    /// The whole list, which the shelf's sorter then orders and filters.
    template <class Shelved, class Data>
    void Take(Shelved& shelf, const std::vector<Data>& list);
    template <class Shelved>
    void Refresh(Shelved& shelf) const;
    void ClearDetail() const;
    void ShowDetail(const std::string& name, const std::string& description) const;
    void Select(const UserData::ItemData& item) const;
    void Select(const UserData::EquipmentData& piece) const;
    void Select(const UserData::UniqueData& unique) const;
    void OpenDiscardDialog(UIDiscardDialog::Param discard) const;

    ItemShelf items;
    EquipmentShelf equipment;
    UniqueShelf others;
    Template<SlotScript> slotTemplate;
    Template<UIDiscardDialog> discardDialogTemplate;
    Handle<Node> detailPanel;
    Handle<LocalizedTextBase> selectedName;
    Handle<SlotScript> selectedSlot;
    Handle<LocalizedTextBase> selectedDescription;
    Handle<ButtonManager> discardBtn;
    Handle<ButtonManager> fusionBtn;
    /// Optional: shown while nothing is chosen.
    Handle<Node> selectHint;
    Param param;
};

}  // namespace qf
