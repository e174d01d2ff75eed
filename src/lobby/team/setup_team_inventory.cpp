/*
 * Shows a panel of candidates as toggles, with a detail area, an optional toggle for removal and a
 * row of buttons for the slots being filled. The opener passes everything in one `Param`, and
 * `Setup` rebuilds the panel from it. Choices go back through the callbacks in that `Param`; the
 * panel itself changes only its own display and `currentId`. The picture loads and toggle
 * listeners belong to `filling`, which is renewed at the start of each `Setup`, so those of an
 * earlier filling end there.
 */
#include "lobby/team/setup_team_inventory.h"

#include <algorithm>

#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "engine/canvas/toggle.h"

namespace qf {

QF_COMPONENT(UISetupTeamInventory);

void UISetupTeamInventory::Describe(Fields& fields) {
    fields("chooseSlotList", chooseSlotList);
    fields("slotTemplate", slotTemplate);
    fields("slotParent", slotParent);
    fields("removeSlot", removeSlot);
    fields("closeBtn", closeBtn);
    fields("nameText", nameText);
    fields("descText", descText);
    fields("detailSlot", detailSlot);
    fields("defaultImage", defaultImage);
}

// `param` is stored first because the steps below read it. The default detail comes before the
// candidates, as the current one overwrites it in `AddCandidate`.
void UISetupTeamInventory::Setup(Param given) {
    param = std::move(given);
    filling.Renew();
    SetActive(true);
    SetDefaultDetail();

    for (const Handle<SlotScript>& slot : std::exchange(slotList, {})) {
        slot->Destroy();
    }
    for (const SlotParam& candidate : param.slotParamList) {
        AddCandidate(candidate);
    }
    SetupRemoveSlot();
    SetupSlotButtons();
    closeBtn->AddListener([this] { SetActive(false); });
}

void UISetupTeamInventory::AddCandidate(const SlotParam& candidate) {
    const Handle<SlotScript> slot = slotTemplate.Instantiate(slotParent->GetNode());
    slotList.push_back(slot);
    slot->GetNode().name = "Item_" + std::to_string(candidate.id);
    slot->Setup(candidate.slotParam);
    LoadImage(candidate.imageStr, slot);

    const Handle<Toggle> toggle = slot->GetComponent<Toggle>();
    toggle->SetGroup(slotParent);
    // The current choice is switched on before the listener is added, so that opening the panel
    // doesn't report it as a new choice.
    if (candidate.id == param.currentId) {
        toggle->SetIsOn(true);
        SetDetailPanel(candidate.id);
    }
    // The candidate is captured as a copy, so the listener doesn't depend on the list in `param`.
    toggle->onValueChanged.Add(filling, [this, candidate](bool isOn) {
        if (isOn) {
            param.currentId = candidate.id;
            CallIfSet(candidate.onSelect);
            SetDetailPanel(candidate.id);
            SetChooseSlotImage(param.currentChooseSlot, candidate.imageStr);
        }
    });
}

void UISetupTeamInventory::SetupRemoveSlot() {
    // Removal is marked when no candidate is the current choice. With a `currentId` of 0 and
    // candidates 12 and 15 the count is 0 and the toggle is on; with 12 it is off. As above, this
    // comes before the listener, so `onRemove` isn't called.
    removeSlot->SetIsOn(param.enableRemoveSlot &&
                        std::ranges::count(param.slotParamList, param.currentId, &SlotParam::id) == 0);
    removeSlot->SetActive(param.enableRemoveSlot);
    removeSlot->GetNode().SetAsLastSibling();
    removeSlot->onValueChanged.Add(filling, [this](bool isOn) {
        if (isOn) {
            CallIfSet(param.onRemove);
            SetDefaultDetail();
            SetChooseSlotImage(param.currentChooseSlot, "");
        }
    });
}

// The whole row is hidden when there are no actions, as for the formation. At least one button
// must exist, since the row is found through the first one.
void UISetupTeamInventory::SetupSlotButtons() {
    chooseSlotList.front()->GetNode().Parent()->SetActive(!param.chooseSlotActionList.empty());
    for (std::size_t i = 0; i < chooseSlotList.size(); ++i) {
        const Handle<SlotScript>& button = chooseSlotList[i];
        const bool isUsed = i < param.chooseSlotActionList.size();
        button->SetActive(isUsed);
        button->GetNode().FindDeep("border")->SetActive(i == param.currentChooseSlot);
        if (isUsed) {
            button->SetBtnAction(param.chooseSlotActionList[i]);
            // Each action needs a picture key beside it, even an empty one, because `at` throws on
            // a shorter list.
            SetChooseSlotImage(i, param.chooseSlotImage.at(i));
        }
    }
}

void UISetupTeamInventory::SetDefaultDetail() {
    nameText->SetText("title_setupteam_inventory_default");
    descText->SetText("desc_setupteam_inventory_default");
    detailSlot->SetImage(defaultImage);
}

void UISetupTeamInventory::SetDetailPanel(uint32_t id) {
    // Items and uniques share one space of ids, and their keys follow from the id alone.
    const table::ItemKeys keys{id};
    nameText->SetText(keys.Name());
    descText->SetText(keys.Description());
    LoadImage(keys.Image(), detailSlot);
}

// An empty key stands for an empty slot. For the formation the index is 0 and the button is in the
// hidden row, so the change isn't seen.
void UISetupTeamInventory::SetChooseSlotImage(std::size_t index, const std::string& key) {
    if (key.empty()) {
        chooseSlotList.at(index)->SetAddSprite();
    } else {
        LoadImage(key, chooseSlotList.at(index));
    }
}

void UISetupTeamInventory::LoadImage(const std::string& key, const Handle<SlotScript>& slot) const {
    if (param.type == SlotType::Unique) {
        Utility::CurrentResourceLoader().LoadUniqueImage(key, filling, slot->ImageSetter());
    } else {
        Utility::CurrentResourceLoader().LoadItemImage(key, filling, slot->ImageSetter());
    }
}

}  // namespace qf
