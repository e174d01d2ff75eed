// Plans which energy items bring which cats closest to full, and asks the server to use them.
#pragma once

#include <cstdint>
#include <vector>

#include "data/store/item_selection_entry.h"
#include "data/store/user_data.h"

namespace qf {

/// The plan for one cat. An item's slot is the one it will have when its turn comes.
struct CatSlotUseItem {
    uint32_t CatSlot = 0;
    std::vector<ItemSelectionEntry> UsedItems;

    bool operator==(const CatSlotUseItem&) const = default;
};

namespace Utility {

std::vector<ItemSelectionEntry> GetUserCatEnergyItem();

/// The most tired cat first, with the largest items first; no energy is wasted.
std::vector<CatSlotUseItem> GetAutoRefillCatUsedEnergyItems(std::vector<UserData::CatData> refillCat);

/// The plan's items merged by id, largest first, for the player to confirm.
std::vector<ItemSelectionEntry> GetAutoRefillEnergyItem(const std::vector<CatSlotUseItem>& usedItems);

/// Sends one request for each use, and counts the uses down so that the plan is sent only once.
void AutoRefillCatEnergy(std::vector<CatSlotUseItem>& refillCatEntries);

/// Gives each of the player's cats the largest one item that fits.
void AutoRefillCatEnergy();

}  // namespace Utility
}  // namespace qf
