/*
 * Runs three shelves, for items, equipment and unique things, through one shared path. `Take`
 * stores a full list and passes it to the shelf's sorter, whose result becomes `shown`; `Refresh`
 * then copies that into the observable `list` that the grid follows. A slot switched on in a grid
 * calls the `Select` overload for its type, which fills the detail panel the shelves share.
 * Changing tabs or receiving new data for the open tab clears that panel.
 */
#include "inventory/inventory_window.h"

#include <fmt/format.h>

#include "cats/selection/select_inventory_helper.h"
#include "core/loading/main_canvas.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"

namespace qf {
namespace {

namespace Lists = SelectInventoryHelper;

// The overloads let `Take` convert a list by its element type, without knowing which shelf it
// serves.
ItemEntries Convert(const std::vector<UserData::ItemData>& list) {
    return Lists::ConvertItemData(list);
}
EquipmentEntries Convert(const std::vector<UserData::EquipmentData>& list) {
    return Lists::ConvertEquipmentData(list);
}
/// Themes are not kept in the inventory.
UniqueEntries Convert(const std::vector<UserData::UniqueData>& list) {
    // Themes leave only the converted entries. `Take` still stores the full list, so the slots of
    // the remaining entries keep pointing at the right places in it.
    return Lists::ExcludeSelectedUniqueByType(Lists::ConvertUniqueData(list), UniqueType::THEME);
}

}  // namespace

QF_COMPONENT(UIInventory);

void UIInventory::Describe(Fields& fields) {
    fields("itemView", items.view);
    fields("itemGrid", items.grid);
    fields("itemToggle", items.toggle);
    fields("itemEmptyList", items.emptyList);
    fields("itemCapacityText", items.capacityText);
    fields("equipmentView", equipment.view);
    fields("equipmentGrid", equipment.grid);
    fields("equipmentToggle", equipment.toggle);
    fields("equipmentEmptyList", equipment.emptyList);
    fields("equipmentCapacityText", equipment.capacityText);
    // This shelf has no capacity text, which is why `Refresh` tests for one.
    fields("otherView", others.view);
    fields("otherGrid", others.grid);
    fields("otherToggle", others.toggle);
    fields("otherEmptyList", others.emptyList);
    fields("slotTemplate", slotTemplate);
    fields("discardDialogTemplate", discardDialogTemplate);
    fields("detailPanel", detailPanel);
    fields("selectedName", selectedName);
    fields("selectedSlot", selectedSlot);
    fields("selectedDescription", selectedDescription);
    fields("discardBtn", discardBtn);
    fields("fusionBtn", fusionBtn);
    fields("selectHint", selectHint);
}

// The order matters: capacities and sorters come first because each update goes through `Take` and
// `Refresh`, which use them, and a shelf's grid is connected before its data arrives. The tab
// listeners are added after the first fill.
void UIInventory::Setup(Param setup, Tab tab) {
    param = std::move(setup);
    items.capacity = param.ItemMaxCapacity;
    equipment.capacity = param.EquipmentMaxCapacity;
    items.sorter = GetComponent<UIItemSortAndFilter>();
    equipment.sorter = GetComponent<UIEquipmentSortAndFilter>();
    others.sorter = GetComponent<UIUniqueSortAndFilter>();
    const ResourceLoader& loader = Utility::CurrentResourceLoader();
    SetUpShelf<ItemDataview>(items, loader);
    UpdateItemData(param.ItemData);
    SetUpShelf<EquipmentDataview>(equipment, loader);
    equipment.emptyList->Setup({param.OpenGacha});
    UpdateEquipmentData(param.EquipmentData);
    SetUpShelf<UniqueDataview>(others, loader);
    others.emptyList->Setup({param.OpenGacha});
    UpdateUniqueData(param.UniqueData);

    const auto follow = [this](auto& shelf) {
        // `shelf` is held by reference, which works because the shelves are members and live as
        // long as the window.
        shelf.toggle->onValueChanged.Add(this, [this, &shelf](bool isOn) {
            this->ClearDetail();
            this->Refresh(shelf);
            shelf.view->SetActive(isOn);
        });
        shelf.view->SetActive(shelf.toggle->IsOn());
    };
    follow(items);
    follow(equipment);
    follow(others);
    // Switching off and on again forces a change even if the toggle was already on, so the
    // listeners run and the items view starts refreshed. `SelectTab` then moves to the requested
    // tab.
    items.toggle->SetIsOn(false);
    items.toggle->SetIsOn(true);
    SelectTab(tab);
}

void UIInventory::SetupForPlayer(Tab tab, std::function<void(std::optional<uint32_t> slot)> setupFusion,
                                 Action openGacha) {
    UserData& user = Utility::CurrentUserData();
    const Database::Const& limits = Utility::CurrentDatabase().GetConst();
    Setup({.EquipmentMaxCapacity = limits.InvEquipmentSlotsLimit,
           .ItemMaxCapacity = limits.InvItemSlotsLimit,
           .ItemData = user.GetItemData(),
           .EquipmentData = user.GetEquiupmentData(),
           .UniqueData = user.GetUniqueData(),
           .SetupFusion = std::move(setupFusion),
           .OpenGacha = std::move(openGacha)},
          tab);
    // Subscribed only after `Setup`, since a change goes straight into `Take`, which relies on the
    // shelf's sorter and capacity.
    user.SubscribeOnUpdateItem(this, [this](const auto& list) { UpdateItemData(list); });
    user.SubscribeOnUpdateEquipment(this, [this](const auto& list) { UpdateEquipmentData(list); });
}

// Uses the view already on the grid, if there is one, so a repeated `Setup` does not stack a
// second view on it. The generic callback picks the `Select` overload from the entry's type.
template <class View, class Shelved>
void UIInventory::SetUpShelf(Shelved& shelf, const ResourceLoader& loader) {
    Handle<View> view = shelf.grid->template GetComponent<View>();
    if (!view) {
        view = shelf.grid->template AddComponent<View>();
    }
    view->Setup(
        shelf.list, slotTemplate, [this](const auto& entry) { this->Select(entry); }, &loader);
}

void UIInventory::SelectTab(Tab tab) const {
    // Switching the toggle on is all that is needed: its listener from `Setup` refreshes the shelf
    // and shows the view. `Tab::Item` is the fallback of the choice.
    const Handle<Toggle>& toggle =
        tab == Tab::Other ? others.toggle : (tab == Tab::Equipment ? equipment.toggle : items.toggle);
    toggle->SetIsOn(true);
}

void UIInventory::UpdateItemData(const std::vector<UserData::ItemData>& list) {
    Take(items, list);
}

void UIInventory::UpdateEquipmentData(const std::vector<UserData::EquipmentData>& list) {
    Take(equipment, list);
}

void UIInventory::UpdateUniqueData(const std::vector<UserData::UniqueData>& list) {
    Take(others, list);
}

// Works in two steps: the raw data goes to `all`, and the sorter gets light entries that refer
// back to it by slot. The list is stored before `show` can run, because `show` reads from it.
template <class Shelved, class Data>
void UIInventory::Take(Shelved& shelf, const std::vector<Data>& list) {
    shelf.all = list;
    // The slots of the chosen entry may have moved: it has to be chosen again.
    if (shelf.toggle && shelf.toggle->IsOn()) {
        ClearDetail();
    }
    const auto show = [this, &shelf](const auto& entries) {
        shelf.shown.clear();
        for (const auto& entry : entries) {
            // An entry's slot is used as a position in `all`: entries with slots 4 and 0 show
            // `all[4]` first, then `all[0]`. The converted slots must therefore match the list's
            // order; `at` throws for one beyond its end.
            shelf.shown.push_back(shelf.all.at(entry.slot));
        }
        this->Refresh(shelf);
    };
    if (shelf.sorter) {
        shelf.sorter->Setup(Convert(list), show);
    } else {
        // Without a sorter, the converted entries are shown at once and in their own order.
        show(Convert(list));
    }
}

// Rebuilds the observable list from `shown`, and the grid follows. It does not sort or filter, so
// it can be repeated on a tab change without asking the sorter.
template <class Shelved>
void UIInventory::Refresh(Shelved& shelf) const {
    shelf.list.Clear();
    // The items' empty list gets its offer here, each time it is about to appear; the other two
    // shelves get theirs once in `Setup`.
    if (shelf.shown.empty() && std::is_same_v<Shelved, ItemShelf>) {
        shelf.emptyList->Setup({param.OpenGacha});
    }
    for (const auto& entry : shelf.shown) {
        shelf.list.Add(entry);
    }
    // The empty list and the detail panel are opposites: with nothing to show there is nothing to
    // choose, so the panel goes.
    shelf.emptyList->SetActive(shelf.shown.empty());
    detailPanel->SetActive(!shelf.shown.empty());
    if (shelf.capacityText) {
        shelf.capacityText->SetNonLocalizedText(fmt::format("{0}/{1}", shelf.shown.size(), shelf.capacity));
    }
}

// Hides both action buttons along with the details, so that they cannot act on an entry that is no
// longer chosen. Each `Select` overload shows again only the ones that suit its entry.
void UIInventory::ClearDetail() const {
    selectedName->SetActive(false);
    selectedDescription->SetActive(false);
    selectedSlot->SetActive(false);
    discardBtn->SetActive(false);
    fusionBtn->SetActive(false);
    if (selectHint) {
        selectHint->SetActive(true);
    }
}

void UIInventory::ShowDetail(const std::string& name, const std::string& description) const {
    selectedName->SetText(name);
    selectedDescription->SetText(description);
    // Starts from the defaults, so an entry without a rank does not pass one on; the equipment
    // overload sets its rank afterwards.
    selectedSlot->Setup({});
    selectedName->SetActive(true);
    selectedDescription->SetActive(true);
    selectedSlot->SetActive(true);
    if (selectHint) {
        selectHint->SetActive(false);
    }
}

void UIInventory::Select(const UserData::ItemData& item) const {
    ShowDetail(item.Item.Name(), item.Item.Description());
    discardBtn->AddListener(
        [this, discard = UIDiscardDialog::Param{SlotType::Item, item.Slot, item.Quantity}] {
            OpenDiscardDialog(discard);
        });
    discardBtn->SetActive(true);
    Utility::CurrentResourceLoader().LoadItemImage(item.Item.Image(), selectedSlot,
                                                   selectedSlot->ImageSetter());
}

void UIInventory::Select(const UserData::EquipmentData& piece) const {
    ShowDetail(piece.Equipment.Name(), piece.Equipment.Description());
    selectedSlot->Setup({.rank = piece.Rank});
    discardBtn->AddListener(
        [this, discard = UIDiscardDialog::Param{SlotType::Equipment, piece.Slot, piece.Quantity}] {
            OpenDiscardDialog(discard);
        });
    discardBtn->SetActive(true);
    fusionBtn->AddListener([this, slot = piece.Slot] { CallIfSet(param.SetupFusion, slot); });
    // Fusion is offered only if the window was given a way to open it; `SetupForPlayer` leaves
    // that unset by default.
    fusionBtn->SetActive(static_cast<bool>(param.SetupFusion));
    Utility::CurrentResourceLoader().LoadEquipmentImage(piece.Equipment.Image(), selectedSlot,
                                                        selectedSlot->ImageSetter());
}

// Unique things can be neither discarded nor fused here: both buttons stay hidden, as
// `ClearDetail` left them on the tab change.
void UIInventory::Select(const UserData::UniqueData& unique) const {
    ShowDetail(unique.Unique.Name(), unique.Unique.Description());
    Utility::CurrentResourceLoader().LoadItemImage(unique.Unique.Image(), selectedSlot,
                                                   selectedSlot->ImageSetter());
}

// Each press makes a new dialog, which is moved to the main canvas and then given its stack.
void UIInventory::OpenDiscardDialog(UIDiscardDialog::Param discard) const {
    const Handle<UIDiscardDialog> dialog = discardDialogTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(dialog->GetNode());
    dialog->Setup(discard);
}

}  // namespace qf
