/// The energy that a cat has at half-time, before the account has been told of it.
#pragma once

#include <algorithm>
#include <vector>

#include "data/store/user_data.h"

namespace qf {

/// `energy` is in the order of the cat slots that `played`; any other cat has its stored energy.
inline uint32_t EnergyAfterHalf(const std::vector<uint32_t>& played, const std::vector<uint32_t>& energy,
                                uint32_t catSlot, const UserData& player) {
    const auto position = static_cast<std::size_t>(std::ranges::find(played, catSlot) - played.begin());
    return position < std::min(played.size(), energy.size()) ? energy[position]
                                                             : player.GetCatSlotEnergy(catSlot);
}

}  // namespace qf
