/// Finds where a line may begin, by Unicode's rules and, for Thai, by dictionary.
#pragma once

#include <string_view>
#include <vector>

namespace qf {

/// For each character, whether a new line may begin with it.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace qf
