/// The window in which the player feeds energy items to one cat; it stays open and follows the server's
/// answers.
#pragma once

#include <vector>

#include "cats/selection/select_panels.h"
#include "data/store/user_data.h"

namespace qf {

namespace SelectInventoryHelper {

/// The items that restore a cat's energy, the smallest first.
ItemEntries EnergyItemsOf(const std::vector<UserData::ItemData>& items);

void CreateRefillEnergyPanel(const UserData::CatData& cat, UserData& userData,
                             OnPick<ItemSelectionEntry> onClick, const ResourceLoader& resourceLoader);

}  // namespace SelectInventoryHelper

namespace Utility {

/// Each pick uses one item, unless the cat is full.
void CreateRefillEnergyItem(const UserData::CatData& selectCat);
/// Nothing for a slot without a cat.
void CreateRefillCatEnergyWindow(uint32_t slot);

}  // namespace Utility

}  // namespace qf
