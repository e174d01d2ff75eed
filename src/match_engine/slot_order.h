#pragma once

// Reordering a line-up: entry i of an order names the old slot of whoever moves to slot i.

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace qf::Utils {

/// Throws unless the order names each of the first `orders.size()` slots once. Anything else would
/// field one player twice and lose another.
inline void CheckChangingOrder(std::span<const uint32_t> orders, size_t slotCount) {
    if (orders.size() > slotCount) {
        throw std::invalid_argument("Player order is longer than the team");
    }
    for (const uint32_t slot : orders) {
        if (slot >= orders.size() || std::count(orders.begin(), orders.end(), slot) > 1) {
            throw std::invalid_argument("Player order has a repeated or unknown slot " +
                                        std::to_string(slot));
        }
    }
}

/// Entries beyond the end of the order keep their place.
template <typename List>
void SortEntryFromChangingOrder(List& entries, std::span<const uint32_t> orders) {
    CheckChangingOrder(orders, entries.size());
    const List before = entries;
    for (size_t slot = 0; slot < orders.size(); ++slot) {
        entries[slot] = before[orders[slot]];
    }
}

}  // namespace qf::Utils
