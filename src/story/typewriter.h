/// Cuts a rich text into what a typewriter shows, one visible character more at each step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf::Typewriter {

/// Each step keeps the open tags balanced around what is shown. A step never ends inside a character's UTF-8
/// sequence; a Thai vowel or tone mark, like a line break, is a step of its own.
std::vector<std::string> DisplaySteps(std::string_view message);

/// For each display step, how many of the characters it shows are neither blanks nor line breaks. A word-wrap
/// changes only those two, so the count names the same place in the message however it is wrapped.
std::vector<std::size_t> InkedCharacters(std::string_view message);

}  // namespace qf::Typewriter
