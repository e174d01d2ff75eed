/// When a cat counts as tired: the one rule that the screens, the advice and the markers share.
#pragma once

#include <cstdint>

namespace qf::Utility {

/// A tired cat plays below its stats, so the game warns of it and offers a refill.
bool IsTired(uint32_t energy);

}  // namespace qf::Utility
