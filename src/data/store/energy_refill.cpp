/*
 * Plans the use of energy items against a working copy of the player's stacks, then sends the plan
 * one use at a time. The copy is shared by all cats of a plan, so an item given to one cat isn't
 * offered to the next. It also follows how slots shift as stacks run out, which makes a plan valid
 * only if it is sent whole and in its own order.
 */
#include "data/store/energy_refill.h"

#include <algorithm>
#include <functional>

#include "data/store/current_data.h"
#include "match_engine/const.h"
#include "net/client/network_helper.h"

namespace qf::Utility {
namespace {

int64_t EnergyOf(const ItemSelectionEntry& item) {
    return CurrentDatabase().MapIdToItemEntry(item.id).Value;
}

std::vector<ItemSelectionEntry> LargestFirst(std::vector<ItemSelectionEntry> items) {
    std::ranges::stable_sort(items, std::greater{}, EnergyOf);
    return items;
}

// Negative for a cat above the maximum, for which `Take` then finds nothing.
int64_t MissingEnergy(const UserData::CatData& cat) {
    return int64_t{Qen::Const::CAT_MAX_ENERGY} - cat.cat.energy;
}

/// The player's energy items as they will be once the uses planned so far have reached the server.
class EnergyStock {
public:
    /// Takes items worth at most `energy`, largest first, and at most `maxUses` of them.
    std::vector<ItemSelectionEntry> Take(int64_t energy, int64_t maxUses = Qen::Const::CAT_MAX_ENERGY) {
        std::vector<ItemSelectionEntry> taken;
        for (ItemSelectionEntry& stack : stacks) {
            const int64_t value = EnergyOf(stack);
            // With 70 energy missing, one item of 50 and five of 10, this takes the 50, then two
            // of the 10s for the remaining 20. Items without a positive value are skipped, which
            // also avoids a division by zero.
            const int64_t uses = value > 0 ? std::min({energy / value, int64_t{stack.quantity}, maxUses}) : 0;
            if (uses <= 0) {
                continue;
            }
            taken.push_back({stack.id, static_cast<uint32_t>(uses), stack.slot, stack.image});
            energy -= uses * value;
            maxUses -= uses;
            stack.quantity -= taken.back().quantity;
            if (stack.quantity == 0) {
                // Uses taken so far keep their slots, as they are sent before the gap closes. If
                // the stack in slot 2 runs out, the one in slot 5 is planned as slot 4 from here
                // on. The empty entry stays in `stacks`, so the loop in `Take` stays valid.
                CloseGap(stack.slot);
            }
        }
        return taken;
    }

private:
    /// The server removes an empty stack, and the later ones move up.
    void CloseGap(uint32_t slot) {
        for (ItemSelectionEntry& stack : stacks) {
            if (stack.slot > slot) {
                --stack.slot;
            }
        }
    }

    std::vector<ItemSelectionEntry> stacks = LargestFirst(GetUserCatEnergyItem());
};

}  // namespace

std::vector<ItemSelectionEntry> GetUserCatEnergyItem() {
    std::vector<ItemSelectionEntry> items;
    for (const UserData::ItemData& stack : CurrentUserData().GetItemData()) {
        if (stack.Item.Params == Qen::Const::ITEM_CAT_ENERGY) {
            items.push_back({stack.Item.Id, stack.Quantity, stack.Slot, stack.Item.Image()});
        }
    }
    return items;
}

std::vector<CatSlotUseItem> GetAutoRefillCatUsedEnergyItems(std::vector<UserData::CatData> refillCat) {
    // Cats that lack the same amount keep the order in which they came.
    std::ranges::stable_sort(refillCat, std::greater{}, MissingEnergy);
    EnergyStock stock;
    std::vector<CatSlotUseItem> plan;
    for (const UserData::CatData& cat : refillCat) {
        if (cat.Slot >= Qen::Const::DEFAULT_SLOT) {
            continue;
        }
        if (std::vector<ItemSelectionEntry> items = stock.Take(MissingEnergy(cat)); !items.empty()) {
            plan.push_back({cat.Slot, std::move(items)});
        }
    }
    return plan;
}

std::vector<ItemSelectionEntry> GetAutoRefillEnergyItem(const std::vector<CatSlotUseItem>& usedItems) {
    std::vector<ItemSelectionEntry> merged;
    for (const CatSlotUseItem& cat : usedItems) {
        for (const ItemSelectionEntry& use : cat.UsedItems) {
            const auto earlier = std::ranges::find(merged, use.id, &ItemSelectionEntry::id);
            if (earlier == merged.end()) {
                merged.push_back(use);
            } else {
                // The merged entry keeps the slot of its first use, so this list can't stand in
                // for the plan when sending.
                earlier->quantity += use.quantity;
            }
        }
    }
    return LargestFirst(std::move(merged));
}

void AutoRefillCatEnergy(std::vector<CatSlotUseItem>& refillCatEntries) {
    for (CatSlotUseItem& cat : refillCatEntries) {
        for (ItemSelectionEntry& use : cat.UsedItems) {
            // The count in the plan itself goes down, so a second call with the same plan sends
            // nothing.
            for (; use.quantity > 0; --use.quantity) {
                NetworkHelper::SendUseItemEnergy(cat.CatSlot, use.slot);
            }
        }
    }
}

void AutoRefillCatEnergy() {
    EnergyStock stock;
    std::vector<CatSlotUseItem> plan;
    for (const UserData::CatData& cat : CurrentUserData().GetCatData()) {
        // A cat that lacks 40 gets one item of 20 if the others are worth 50. A cat for which
        // nothing fits gets an empty entry, which sends no request.
        plan.push_back({cat.Slot, stock.Take(MissingEnergy(cat), /*maxUses=*/1)});
    }
    AutoRefillCatEnergy(plan);
}

}  // namespace qf::Utility
