/// The making of cats, their stats as they grow, and their energy.
#pragma once

#include <cstdint>
#include <string>

#include "server/game/call.h"

namespace qf::server {

/// A rested cat of a template of the cat table, with a random name, look and stronger side. Not yet owned.
wire::Cat NewCat(Call& call, const std::string& templateId, uint32_t rank);

/// Sets the stats and the experience to the next level from the cat's archetype, level and rank.
void UpdateGrowth(const Call& call, wire::Cat& cat);

/// Keeps the energy within its range, and pushes a change.
void ChangeEnergy(Call& call, uint32_t catSlot, int64_t change);

/// Adds the energy that is due.
void RegenerateEnergy(Call& call);

}  // namespace qf::server
