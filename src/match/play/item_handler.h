/// The rules for the player's items in one half: each once, one at a time, with a cooldown between.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/store/team_build_data.h"
#include "engine/base/event.h"

namespace qf {

class ItemHandler {
public:
    static constexpr uint32_t COOLDOWN_AFTER_EFFECT = 100;

    using OnTimer = std::function<void(uint32_t tick, uint32_t endTick, uint32_t duration)>;

    explicit ItemHandler(const std::vector<ItemUseData>& brought = {});

    bool CanUseItem(int index) const;
    /// The item's number in the match engine, if it may be used now.
    std::optional<int> TryGetUseItemId(int index) const;

    /// Starts the effect's phase.
    void SetItemIsUsed(int index, uint32_t atTick, uint32_t effectTicks, OnTimer onItemCooldown);
    /// Starts the cooldown after an effect that ended at `endTick`.
    void SetUseItemCooldown(uint32_t endTick, OnTimer onItemCooldown, Action onEnd);
    void Update(uint32_t tick);

    std::vector<uint32_t> GetUsedItemSlot() const;

private:
    struct ItemData {
        uint32_t Slot = 0;
        int ItemId = 0;
        bool IsUsed = false;
    };

    struct Phase {
        uint32_t cooldownEndTick = 0;
        uint32_t duration = 0;
        OnTimer onItemCooldownSecond;
        Action onItemCooldownEnd;
    };

    std::vector<ItemData> items;
    std::optional<Phase> phase;
};

}  // namespace qf
