/*
 * Splits the text at white space and returns the second word, whatever the first one says.
 */
#include "engine/bundles/entry_point.h"

#include <sstream>

namespace qf::Bundles {

std::optional<std::string> ReadEntryPoint(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string key;
    std::string location;
    if (words >> key >> location) {
        return location;
    }
    return std::nullopt;
}

}  // namespace qf::Bundles
