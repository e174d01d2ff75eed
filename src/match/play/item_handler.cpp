/*
 * Tracks which items are spent and the one phase that blocks them all, be it a running effect or
 * the cooldown after it. SetItemIsUsed opens the first, SetUseItemCooldown replaces it with the
 * second, and Update reports progress until the phase runs out.
 */
#include "match/play/item_handler.h"

namespace qf {

ItemHandler::ItemHandler(const std::vector<ItemUseData>& brought) {
    for (const ItemUseData& item : brought) {
        items.push_back({.Slot = item.Slot, .ItemId = item.RawItemId});
    }
}

bool ItemHandler::CanUseItem(int index) const {
    return index >= 0 && index < std::ssize(items) && !phase && !items[index].IsUsed;
}

std::optional<int> ItemHandler::TryGetUseItemId(int index) const {
    return CanUseItem(index) ? std::optional(items[index].ItemId) : std::nullopt;
}

void ItemHandler::SetItemIsUsed(int index, uint32_t atTick, uint32_t effectTicks, OnTimer onItemCooldown) {
    if (CanUseItem(index)) {
        items[index].IsUsed = true;
        phase = Phase{atTick + effectTicks, effectTicks, std::move(onItemCooldown), {}};
    }
}

void ItemHandler::SetUseItemCooldown(uint32_t endTick, OnTimer onItemCooldown, Action onEnd) {
    // An effect that ended at tick 700 blocks items up to and including 800; the first update
    // after that ends the phase.
    phase = Phase{endTick + COOLDOWN_AFTER_EFFECT, COOLDOWN_AFTER_EFFECT, std::move(onItemCooldown),
                  std::move(onEnd)};
}

void ItemHandler::Update(uint32_t tick) {
    if (!phase) {
        return;
    }
    // A comparison rather than a match on the exact tick, since updates may repeat or jump over
    // ticks.
    if (phase->cooldownEndTick < tick) {
        // The phase is cleared before the callback, so an item can already be used from inside it.
        CallIfSet(std::exchange(phase, std::nullopt)->onItemCooldownEnd);
    } else {
        CallIfSet(phase->onItemCooldownSecond, tick, phase->cooldownEndTick, phase->duration);
    }
}

std::vector<uint32_t> ItemHandler::GetUsedItemSlot() const {
    std::vector<uint32_t> slots;
    for (const ItemData& item : items) {
        if (item.IsUsed) {
            slots.push_back(item.Slot);
        }
    }
    return slots;
}

}  // namespace qf
