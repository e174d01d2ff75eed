// A stack of items as the selection panels and the energy refill list it.
#pragma once

#include <cstdint>
#include <string>

namespace qf {

struct ItemSelectionEntry {
    uint32_t id = 0;
    uint32_t quantity = 0;
    uint32_t slot = 0;
    std::string image;

    bool operator==(const ItemSelectionEntry&) const = default;
};

}  // namespace qf
