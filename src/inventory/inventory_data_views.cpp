/*
 * Ties an observable list to a grid by giving the controller two callbacks: one makes a slot, the
 * other fills it from an entry. What differs between the kinds of entry sits in the `SlotOf` and
 * `LoadImage` overloads, chosen by the entry's type, so the template itself is shared. A slot that
 * is switched on hands its entry to `onClick`.
 */
#include "inventory/inventory_data_views.h"

#include "core/loading/resource_loader.h"
#include "engine/canvas/toggle.h"

namespace qf {
namespace {

SlotScript::Param SlotOf(const UserData::ItemData& item) {
    return {.quantity = item.Quantity};
}
SlotScript::Param SlotOf(const UserData::EquipmentData& piece) {
    return {.quantity = piece.Quantity, .rank = piece.Rank};
}
// A unique entry shows neither quantity nor rank, so its slot gets the defaults.
SlotScript::Param SlotOf(const UserData::UniqueData&) {
    return {};
}

void LoadImage(const ResourceLoader& loader, const UserData::ItemData& item, SlotScript& slot) {
    loader.LoadItemImage(item.Item.Image(), slot, slot.ImageSetter());
}
void LoadImage(const ResourceLoader& loader, const UserData::EquipmentData& piece, SlotScript& slot) {
    loader.LoadEquipmentImage(piece.Equipment.Image(), slot, slot.ImageSetter());
}
void LoadImage(const ResourceLoader& loader, const UserData::UniqueData& unique, SlotScript& slot) {
    loader.LoadItemImage(unique.Unique.Image(), slot, slot.ImageSetter());
}

}  // namespace

// The list is attached last, when both callbacks are in place, so that no entry can arrive before
// there is a way to make and fill its slot. `resourceLoader` is kept as a plain pointer and must
// outlive the view.
template <class Data>
void InventoryDataView<Data>::Setup(Vusk::UIKit::ObservableList<Data>& model,
                                    Template<SlotScript> slotTemplate, OnClick click,
                                    const ResourceLoader* resourceLoader) {
    onClick = std::move(click);
    loader = resourceLoader;
    bound.BindData(model);
    controller.emplace(GetNode());
    // The slot's toggle joins the shelf's group by itself.
    controller->SetDataViewFactory([slotTemplate](const Handle<Node>& parent) -> Handle<Node> {
        return slotTemplate.Instantiate(parent)->GetNode();
    });
    controller->SetDataViewUpdate(
        [this](const Handle<Node>& view, const Data& entry) { UpdateData(view, entry); });
    controller->SetDataModel(bound);
}

template <class Data>
void InventoryDataView<Data>::UpdateData(const Handle<Node>& view, const Data& entry) const {
    if (const Handle<SlotScript> slot = view->GetComponent<SlotScript>()) {
        slot->Setup(SlotOf(entry));
        if (loader) {
            LoadImage(*loader, entry, *slot);
        }
    }
    if (const Handle<Toggle> toggle = view->GetComponent<Toggle>()) {
        // A view may be updated more than once. Without clearing, the listener of an earlier entry
        // would still be there and report that entry as well. Any other listener on this toggle's
        // value is removed too.
        toggle->onValueChanged.Clear();
        toggle->onValueChanged.Add(view, [this, entry](bool isOn) {
            // Switching off is not reported, so moving from one slot to another gives one call,
            // for the new entry.
            if (isOn) {
                CallIfSet(onClick, entry);
            }
        });
    }
}

// The template's bodies are in this source file, so each entry type has to be instantiated here; a
// new one without its line would fail to link.
template class InventoryDataView<UserData::ItemData>;
template class InventoryDataView<UserData::EquipmentData>;
template class InventoryDataView<UserData::UniqueData>;

QF_COMPONENT(ItemDataview);
QF_COMPONENT(EquipmentDataview);
QF_COMPONENT(UniqueDataview);

}  // namespace qf
