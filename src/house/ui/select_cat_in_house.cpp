/*
 * Fills the window with one slot per cat the player has, and turns clicks on the slots into cats
 * entering or leaving the current room. `Setup` subscribes to the home data, builds the slots and
 * writes the count. A later change of the home data rewrites only the count, so a click has to
 * update the mark of its own slot. `StateOf` works the state out from the homes both when a slot
 * is built and again at each click; the mark on the slot is never read back.
 */
#include "house/ui/select_cat_in_house.h"

#include <algorithm>

#include "core/loading/resource_loader.h"
#include "core/rules/tiredness.h"
#include "data/formulas/cat_classes.h"
#include "house/cat_house.h"
#include "match_engine/const.h"

namespace qf {

QF_COMPONENT(UICatInHouseSlot);
QF_COMPONENT(UISelectCatInHouse);

void UICatInHouseSlot::Describe(Fields& fields) {
    SlotScript::Describe(fields);
    fields("selectedStateObj", selectedStateObj);
    fields("inAnotherRoomStateObj", inAnotherRoomStateObj);
}

// Both marks are written on each call, so a new state also clears the old mark; `None` hides both.
void UICatInHouseSlot::SetSelectState(SelectState state) {
    selectedStateObj->SetActive(state == SelectState::Selected);
    inAnotherRoomStateObj->SetActive(state == SelectState::InAnotherRoom);
}

// Searches the homes in order and stops at the first that lists the slot. With current index 1, a
// cat slot listed by home 1 alone gives `Selected`, one listed by home 0 gives `InAnotherRoom`,
// and one listed nowhere gives `None`.
UICatInHouseSlot::SelectState UISelectCatInHouse::StateOf(const UserData& userData, uint32_t catSlot) {
    const std::vector<wire::HomeData>& homes = userData.GetHomeData();
    for (size_t index = 0; index < homes.size(); ++index) {
        if (std::ranges::count(homes[index].cats_slot, catSlot) > 0) {
            // Compared as signed numbers, so a negative current index matches no home and a listed
            // cat then counts as living in another room.
            return static_cast<int>(index) == userData.GetCurrentHomeIndex()
                       ? UICatInHouseSlot::SelectState::Selected
                       : UICatInHouseSlot::SelectState::InAnotherRoom;
        }
    }
    return UICatInHouseSlot::SelectState::None;
}

void UISelectCatInHouse::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("container", container);
    fields("emptyList", emptyList);
    fields("amountText", amountText);
}

void UISelectCatInHouse::Setup(Param next) {
    param = std::move(next);
    // The callback captures `this`, so the subscription must end before the component is gone;
    // `OnDestroyed` ends it under the same key.
    param.userData->SubscribeOnUpdateHomeData(this,
                                              [this](const std::vector<wire::HomeData>&) { UpdateAmount(); });
    CreateCatSlot();
    UpdateAmount();
}

void UISelectCatInHouse::OnDestroyed() {
    // `userData` is still null when the component is destroyed before `Setup` has run.
    if (param.userData != nullptr) {
        param.userData->UnsubscribeOnUpdateHomeData(this);
    }
}

void UISelectCatInHouse::CreateCatSlot() {
    for (const Handle<UICatInHouseSlot>& slot : slotList) {
        // A handle may have lost its slot already; only the slots that still exist are destroyed.
        if (slot) {
            slot->GetNode().Destroy();
        }
    }
    slotList.clear();
    const UserData& userData = *param.userData;
    for (const UserData::CatData& cat : userData.GetCatData()) {
        const Handle<Node> object = slotTemplate.Instantiate(container);
        object->SetActive(true);
        const Handle<UICatInHouseSlot> slot = object->GetComponent<UICatInHouseSlot>();
        if (!slot) {
            continue;
        }
        slotList.push_back(slot);
        const wire::CatAppearance& look = cat.cat.appearance;
        param.resourceLoader->LoadCatImage(static_cast<int>(look.shape), static_cast<int>(look.texture),
                                           static_cast<int>(look.face), slot, slot->ImageSetter());
        slot->SetInteractable(true);
        slot->Setup(
            {.name = cat.cat.name,
             .rank = cat.cat.rank,
             .rarity = Utility::GetRarityFromRank(cat.cat.rank),
             .level = cat.cat.level,
             .catClass = Utility::GetCatClassFromArchetype(static_cast<Archetype>(cat.cat.archetype))});
        slot->SetSelectState(StateOf(userData, cat.Slot));
        std::set<SlotScript::Notification> marks;
        if (Utility::IsTired(cat.cat.energy)) {
            marks.insert(SlotScript::Notification::ENERGY);
        }
        if (userData.IsCatInTeam(cat.cat.id)) {
            marks.insert(SlotScript::Notification::IN_TEAM);
        }
        slot->ShowNoti(marks);
        // The handle and the cat are copied into the action, because the loop's variables are gone
        // when the click comes. The cat is therefore as it was when the list was built.
        slot->SetBtnAction([this, slot, cat] { OnClick(slot, cat); });
    }
}

void UISelectCatInHouse::OnClick(const Handle<UICatInHouseSlot>& slot, const UserData::CatData& cat) {
    switch (StateOf(*param.userData, cat.Slot)) {
        case UICatInHouseSlot::SelectState::Selected:
            param.catHouse->RemoveCat(cat.cat.id);
            slot->SetSelectState(UICatInHouseSlot::SelectState::None);
            break;
        case UICatInHouseSlot::SelectState::None:
            // The mark changes only when `SpawnCat` reports success; otherwise the slot stays
            // unmarked and can be clicked again.
            if (param.catHouse->SpawnCat({cat.cat.id, cat.cat.appearance})) {
                slot->SetSelectState(UICatInHouseSlot::SelectState::Selected);
            }
            break;
        // A cat of another room is left where it is: a click here neither moves nor removes it.
        case UICatInHouseSlot::SelectState::InAnotherRoom:
            break;
    }
}

void UISelectCatInHouse::UpdateAmount() {
    const UserData& userData = *param.userData;
    if (emptyList) {
        emptyList->SetActive(userData.GetCatData().empty());
    }
    // A negative index is read as 0, and an index past the last home gives a count of 0 instead of
    // reading outside the list.
    const size_t index = static_cast<size_t>(std::max(userData.GetCurrentHomeIndex(), 0));
    const size_t count =
        index < userData.GetHomeData().size() ? userData.GetHomeData()[index].cats_slot.size() : 0;
    amountText->SetNonLocalizedText(std::to_string(count) + "/" +
                                    std::to_string(Qen::Const::MAX_CAT_IN_ROOM));
}

}  // namespace qf
