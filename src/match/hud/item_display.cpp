/*
 * Creates one slot per item and drives the slots through the phases of a use. A slot's index in
 * itemSlots is its identity: it goes out with the click and comes back in the effect and disable
 * calls. The item cooldown and the reset work on the slots still active, so a used one that was
 * disabled stays out of them.
 */
#include "match/hud/item_display.h"

#include "engine/base/log.h"

namespace qf {

QF_COMPONENT(UISimulationItemDisplay);

void UISimulationItemDisplay::Describe(Fields& fields) {
    fields("itemTemplate", itemTemplate);
    fields("itemParent", itemParent);
    fields("noItemObj", noItemObj);
}

void UISimulationItemDisplay::Setup(const Param& param) {
    for (const uint32_t id : param.Items) {
        // Taken before the push, so it equals the slot's position: with two slots present the new
        // one gets 2.
        const int index = static_cast<int>(itemSlots.size());
        const Handle<ItemSimulationSlot> slot = itemTemplate.Instantiate(itemParent);
        slot->GetNode().name = fmt::format("MatchItem_{}", id);
        // The action is copied into the click handler, which outlives param.
        slot->SetBtnAction([this, index, node = Handle<Node>(&slot->GetNode()), use = param.OnUsedItem] {
            CallIfSet(use, index, node);
            Log::Info("match items: {}", itemSlots.size());
        });
        itemSlots.push_back(slot);
        // The picture may arrive later, so the callback holds its own slot handle and is bound to
        // the slot by Guard.
        param.OnLoadSprite(id,
                           slot->Guard([slot](Ref<Sprite> picture) { slot->SetImage(std::move(picture)); }));
    }
    noItemObj->SetActive(param.Items.empty());
}

void UISimulationItemDisplay::UpdateEffectCooldown(int index, uint32_t tick, uint32_t endTick,
                                                   uint32_t durationTick) {
    itemSlots.at(index)->UpdateEffectCooldown(tick, endTick, durationTick);
    // One running effect locks the whole row; ResetItemDisplay unlocks it.
    SetItemInteractable(false);
}

void UISimulationItemDisplay::UpdateItemCooldown(uint32_t tick, uint32_t endTick, uint32_t durationTick) {
    for (const auto& slot : ActiveSlots()) {
        slot->UpdateItemCooldown(tick, endTick, durationTick);
    }
}

void UISimulationItemDisplay::ResetItemDisplay() {
    for (const auto& slot : ActiveSlots()) {
        slot->SetInteractable(true);
        slot->DisableCooldownText();
    }
}

void UISimulationItemDisplay::SetItemInteractable(bool interactable) {
    for (const auto& slot : ActiveSlots()) {
        slot->SetInteractable(interactable);
    }
}

std::vector<Handle<ItemSimulationSlot>> UISimulationItemDisplay::ActiveSlots() const {
    // Filters a copy, because erasing from itemSlots would shift the indices already given out.
    std::vector<Handle<ItemSimulationSlot>> active = itemSlots;
    std::erase_if(active, [](const auto& slot) { return !slot->GetNode().ActiveSelf(); });
    return active;
}

}  // namespace qf
