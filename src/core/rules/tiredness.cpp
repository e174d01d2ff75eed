#include "core/rules/tiredness.h"

#include "match_engine/const.h"

namespace qf::Utility {

bool IsTired(uint32_t energy) {
    // From this energy down, a cat's skills are cut in a match.
    return energy <= Qen::Const::LOW_ENERGY_SUGGEST;
}

}  // namespace qf::Utility
