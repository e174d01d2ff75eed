/// Giving, taking and looking up what an account owns. Every change is pushed to the client.
#pragma once

#include <cstdint>
#include <vector>

#include "server/game/call.h"

namespace qf::server {

/// A refusal that opens the client's dialog about full lists.
struct InventoryFull : Refusal {
    reply::DialogInventoryFull lists{};
};

/// Refuses the request if the item, equipment or cat list has reached its limit. Rewards may then still
/// go beyond the limit, as far as a slot number reaches.
void RequireRoom(const Call& call);

/// Gives the rewards and returns what the client shows for them. A unique that is owned is left out.
wire::RewardResult Grant(Call& call, const std::vector<Reward>& rewards);

/// Gives the cat its id and a slot at the end.
const wire::Cat& Adopt(Call& call, wire::Cat cat);

/// Taking the last of a stack renumbers the slots after it.
void TakeItem(Call& call, uint32_t slot, uint32_t quantity);
void TakeEquipment(Call& call, uint32_t slot, uint32_t quantity);

/// Also takes it out of the presets and homes, and renumbers them. Refused during a match.
void RemoveCat(Call& call, uint32_t slot);

/// Refuses the request if the account has no such item.
uint32_t SlotOfItem(const Call& call, uint32_t id);

/// The unique at a slot, or the one that everybody has at 50000 plus its id. Refuses any other type.
const table::UniqueEntry& UniqueAt(const Call& call, uint32_t slot, UniqueType type);

}  // namespace qf::server
