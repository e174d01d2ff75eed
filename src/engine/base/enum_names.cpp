/*
 * Finds the index of the first name that equals the text once both are folded.
 */
#include "engine/base/enum_names.h"

#include <cctype>
#include <string>

namespace qf::detail {
namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char letter : name) {
        if (letter != '-' && letter != '_') {
            folded += static_cast<char>(std::tolower(letter));
        }
    }
    return folded;
}

}  // namespace

std::optional<std::size_t> FindEnumerator(std::span<const std::string_view> names, std::string_view text) {
    const std::string wanted = Folded(text);
    for (std::size_t value = 0; value < names.size(); ++value) {
        // Values without a name are skipped, or text such as "-", which folds to nothing, would
        // match one of them.
        if (!names[value].empty() && Folded(names[value]) == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace qf::detail
