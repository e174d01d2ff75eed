/*
 * Maps item ids to shared, immutable item objects. The table and its items are built on the first
 * lookup and then reused, so the pointers handed out stay valid and callers must not delete them.
 */
#include "match_engine/items/item_collections.h"

#include <map>
#include <stdexcept>
#include <string>

#include "match_engine/items/buff_items.h"

namespace qf::ItemCollections {
namespace {

template <typename Kind>
const BaseItem* Instance() {
    // Each Kind instantiates its own function and so its own static, which gives one object per
    // item type.
    static const Kind item;
    return &item;
}

const std::map<int, const BaseItem*>& ItemUsedDict() {
    static const std::map<int, const BaseItem*> items{
        {1, Instance<OffensiveBoostSignalItem>()},
        {2, Instance<DefensiveBoostSignalItem>()},
        {3, Instance<OffensiveJammingSignalItem>()},
        {4, Instance<DefensiveJammingSignalItem>()},
        {5, Instance<SpeedUpItem>()},
        {6, Instance<SpeedDownItem>()},
        {7, Instance<FreezeItem>()},
        {8, Instance<WakeupCatItem>()},
        {9, Instance<FlingBallItem>()},
        {10, Instance<RemoteBallItem>()},
        {11, Instance<StickyFingerItem>()},
        {12, Instance<ShrinkGoalItem>()},
        {13, Instance<GiantGoalItem>()},
        {14, Instance<TeleportTrickItem>()},
        {15, Instance<MagneticBallItem>()},
        {16, Instance<CatnitAirdropItem>()},
    };
    return items;
}

}  // namespace

// Not in the table: id 0 yields null from TryGetItem and an exception from GetItem, not this
// object.
const NullItem NULL_ITEM;

const BaseItem* TryGetItem(int id) {
    const auto found = ItemUsedDict().find(id);
    return found == ItemUsedDict().end() ? nullptr : found->second;
}

const BaseItem& GetItem(int id) {
    const BaseItem* item = TryGetItem(id);
    if (!item) {
        throw std::out_of_range("Simulation item " + std::to_string(id) + " not found");
    }
    return *item;
}

}  // namespace qf::ItemCollections
