/*
 * Copies the set, in its sorted order, into a vector and encodes that.
 */
#include "core/saved_data/string_set.h"

#include <vector>

#include "core/saved_data/serialize.h"

namespace qf::Vusk {

std::string StringSet::Save() const {
    return Serialize::Encode(std::vector<std::string>(set.begin(), set.end()));
}

}  // namespace qf::Vusk
