/*
 * Opens a window with the energy items for one cat and keeps it current through two subscriptions
 * on the user data. A pick runs from the panel's click into `feed`, which sends a request; nothing
 * here changes an energy or an item count itself, so the list and the bar move only when the user
 * data reports a change. The request names the cat by slot, while updates are matched by cat id.
 */
#include "cats/selection/energy_refill_window.h"

#include <algorithm>
#include <utility>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panel.h"
#include "core/state/lookups.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "engine/canvas/slider.h"
#include "match_engine/const.h"
#include "net/client/network_helper.h"
#include "ui/game/dialog_builder.h"

namespace qf {

namespace {

class UIEnergySelectItem : public UISelectItem {
public:
    void Describe(Fields& fields) override {
        UISelectItem::Describe(fields);
        fields("energyText", energyText);
        fields("energyBar", energyBar);
    }

    void SetEnergy(uint32_t energy) {
        energyText->SetNonLocalizedText(fmt::format("{}/{}", energy, Qen::Const::CAT_MAX_ENERGY));
        energyBar->SetValue(Utility::GetEnergy(energy));
    }

private:
    Handle<LocalizedTextBase> energyText;
    Handle<Slider> energyBar;
};

}  // namespace

QF_COMPONENT(UIEnergySelectItem);

ItemEntries SelectInventoryHelper::EnergyItemsOf(const std::vector<UserData::ItemData>& items) {
    // The type is narrowed first, so the parameter is looked up for consumables only.
    ItemEntries entries = FilterItemByParam(FilterItemByType(ConvertItemData(items), ItemType::CONSUMABLE),
                                            Utility::CurrentDatabase(), Qen::Const::ITEM_CAT_ENERGY);
    // Ascending by `Value`, and stable: values 50, 10, 50 become 10, 50, 50, with the two equal
    // items still in inventory order.
    std::ranges::stable_sort(
        entries, {}, [](const ItemSelectionEntry& item) { return Utility::GetItemEntryById(item.id).Value; });
    return entries;
}

void SelectInventoryHelper::CreateRefillEnergyPanel(const UserData::CatData& cat, UserData& userData,
                                                    OnPick<ItemSelectionEntry> onClick,
                                                    const ResourceLoader& resourceLoader) {
    const auto panel = Utility::MoveUIToMainCanvas(Instantiate(refillEnergySelectionPath))
                           ->GetComponent<UIEnergySelectItem>();
    if (!panel) {
        Fail("{} not found", refillEnergySelectionPath);
    }

    // Outlives this call as a subscriber, so it owns its action and holds handles rather than
    // references. `onClick` is copied into the panel each time because the next update needs it
    // again.
    const auto showItems = [panel, onClick = std::move(onClick),
                            loader = Handle<const ResourceLoader>(resourceLoader)](
                               const std::vector<UserData::ItemData>& items) {
        panel->Setup({EnergyItemsOf(items), loader, onClick});
    };
    showItems(userData.GetItemData());
    userData.SubscribeOnUpdateItem(panel, showItems);

    panel->SetEnergy(cat.cat.energy);
    userData.SubscribeOnUpdateIndividualCat(panel,
                                            [panel, id = cat.cat.id](const UserData::CatData& changed) {
                                                // The subscription reports changes of other cats
                                                // too; without this test their energy would appear
                                                // in this window.
                                                if (changed.cat.id == id) {
                                                    panel->SetEnergy(changed.cat.energy);
                                                }
                                            });
}

void Utility::CreateRefillEnergyItem(const UserData::CatData& selectCat) {
    const auto feed = [slot = selectCat.Slot](const ItemSelectionEntry& item) {
        // Reads the energy at the time of the pick. The value in `selectCat` dates from the
        // opening of the window and would be out of date after the first item.
        if (CurrentUserData().GetCatSlotEnergy(slot) < Qen::Const::CAT_MAX_ENERGY) {
            NetworkHelper::SendUseItemEnergy(slot, item.slot);
        } else {
            CurrentDialogBuilder().CreateNoticeDialog("notice", "dialog_cat_energy_full");
        }
    };
    SelectInventoryHelper::CreateRefillEnergyPanel(selectCat, CurrentUserData(), feed,
                                                   CurrentResourceLoader());
}

void Utility::CreateRefillCatEnergyWindow(uint32_t slot) {
    if (const auto cat = GetCattDataFromSlot(slot)) {
        CreateRefillEnergyItem(*cat);
    }
}

}  // namespace qf
