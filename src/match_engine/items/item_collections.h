#pragma once

#include "match_engine/items/base_item.h"
#include "match_engine/items/trick_items.h"

/// The sixteen match items by their ids, 1 to 16. They live as long as the program.
namespace qf::ItemCollections {

extern const NullItem NULL_ITEM;

/// Null for an unknown id.
const BaseItem* TryGetItem(int id);

/// Throws for an unknown id.
const BaseItem& GetItem(int id);

}  // namespace qf::ItemCollections
