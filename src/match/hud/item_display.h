/// The row of the player's match items, with their effect and cooldown timers.
#pragma once

#include <vector>

#include "core/loading/resource_loader.h"
#include "engine/scene/template.h"
#include "match/widgets/item_simulation_slot.h"

namespace qf {

class UISimulationItemDisplay : public Component {
public:
    struct Param {
        /// Item ids, in the order of the slots.
        std::vector<uint32_t> Items;
        std::function<void(int index, const Handle<Node>& slot)> OnUsedItem;
        std::function<void(uint32_t itemId, OnSprite)> OnLoadSprite;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

    // The phases of one use, in their order
    void UpdateEffectCooldown(int index, uint32_t tick, uint32_t endTick, uint32_t durationTick);
    void SetDisable(int index) { itemSlots.at(index)->SetActive(false); }
    void UpdateItemCooldown(uint32_t tick, uint32_t endTick, uint32_t durationTick);
    void ResetItemDisplay();

    void SetItemInteractable(bool interactable);

private:
    std::vector<Handle<ItemSimulationSlot>> ActiveSlots() const;

    Template<ItemSimulationSlot> itemTemplate;
    Handle<Node> itemParent;
    Handle<Node> noItemObj;
    std::vector<Handle<ItemSimulationSlot>> itemSlots;
};

}  // namespace qf
