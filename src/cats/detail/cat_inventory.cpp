/*
 * Shows the player's cats as a grid that follows an observable list. UICatInventory keeps the
 * whole list, passes it through the sort bar if there is one, and refills the observable list with
 * what is to be shown. CatDataView is bound to that list and draws a slot for each cat in it. A
 * click travels back through the view's callback to the owner of the window as a slot number.
 */
#include "cats/detail/cat_inventory.h"

#include <fmt/format.h>

#include "cats/selection/entry_slots.h"
#include "cats/selection/select_inventory_helper.h"
#include "core/state/services.h"

namespace qf {

QF_COMPONENT(CatDataView);

void CatDataView::Setup(Vusk::UIKit::ObservableList<UserData::CatData>& model,
                        Template<SlotScript> slotTemplate, OnClick click,
                        const ResourceLoader& resourceLoader, IsCatInTeam inTeam) {
    onClick = std::move(click);
    // Only the address is kept, so the loader must outlive this view.
    loader = &resourceLoader;
    isCatInTeam = std::move(inTeam);
    bound.BindData(model);
    controller.emplace(GetNode());
    controller->SetDataViewFactory([slotTemplate](const Handle<Node>& parent) -> Handle<Node> {
        return slotTemplate.Instantiate(parent)->GetNode();
    });
    controller->SetDataViewUpdate([this](const Handle<Node>& view, const UserData::CatData& cat) {
        if (const Handle<SlotScript> slot = view->GetComponent<SlotScript>()) {
            UpdateData(*slot, cat);
        }
        if (const Handle<ButtonManager> button = view->GetComponent<ButtonManager>()) {
            // The listener holds its own copy of the cat, as the reference is good only during
            // this update.
            button->AddListener([this, cat] { CallIfSet(onClick, cat); });
        }
    });
    controller->SetDataModel(bound);
}

void CatDataView::UpdateData(SlotScript& slot, const UserData::CatData& cat) const {
    // The conversion works on lists, so the cat goes in as a list of one and its single entry is
    // taken out.
    const CatSelectionEntry entry = SelectInventoryHelper::ConvertCatData({cat}).front();
    ShowEntry(slot, entry, *loader);
    ShowCatMarkers(slot, entry, isCatInTeam && isCatInTeam(cat.cat.id));
}

QF_COMPONENT(UICatInventory);

void UICatInventory::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("dataView", dataView);
    fields("uiEmptyList", uiEmptyList);
    fields("capacityText", capacityText);
}

void UICatInventory::Setup(Param setup) {
    param = std::move(setup);
    // A view already on the node is used again, so that a second Setup does not add another.
    Handle<CatDataView> view = dataView->GetComponent<CatDataView>();
    if (!view) {
        view = dataView->AddComponent<CatDataView>();
    }
    view->Setup(
        cats, slotTemplate,
        [this](const UserData::CatData& cat) { CallIfSet(param.viewCatDetail, cat.Slot); },
        Utility::CurrentResourceLoader(), param.isCatInTeam);
    sorter = GetComponent<UICatSortAndFilter>();
    // This comes last because it fills the grid, for which the view must be bound and the sorter
    // looked up.
    UpdateCatList(param.catDataList);
}

void UICatInventory::UpdateCatList(const std::vector<UserData::CatData>& list) {
    // The list is kept because the sorter's callback reads it later. Setup passes this very
    // member, and assigning a vector to itself is harmless.
    param.catDataList = list;
    if (!sorter) {
        UpdateCatData(list);
        return;
    }
    sorter->Setup(SelectInventoryHelper::ConvertCatData(list),
                  [this](const std::vector<CatSelectionEntry>& shown) {
                      std::vector<UserData::CatData> ordered;
                      for (const CatSelectionEntry& entry : shown) {
                          // An entry's slot is used as its position in the whole list, so that
                          // list must be in slot order without gaps. Entries with slots 2 and 0
                          // give the third cat and then the first; a slot outside the list throws.
                          ordered.push_back(param.catDataList.at(entry.slot));
                      }
                      UpdateCatData(ordered);
                  });
}

void UICatInventory::UpdateCatData(const std::vector<UserData::CatData>& list) {
    cats.Clear();
    for (const UserData::CatData& cat : list) {
        cats.Add(cat);
    }
    // This also shows when there are cats but the filter leaves none.
    uiEmptyList->SetActive(list.empty());
    if (list.empty()) {
        std::vector<Action> ways;
        // Only the way to the gacha is tested, so the two ways back are offered together or not at
        // all.
        if (param.BackToGacha) {
            ways = {param.BackToGacha, param.BackToStory};
        }
        uiEmptyList->Setup(ways);
    }
    capacityText->SetNonLocalizedText(fmt::format("{}/{}", list.size(), param.catMaxCapacity));
}

}  // namespace qf
