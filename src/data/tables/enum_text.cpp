/*
 * Shifts just the 26 ASCII letters from `fromA` on, so digits, underscores and the bytes of
 * multi-byte characters pass through unchanged, whatever the locale.
 */
#include "data/tables/enum_text.h"

namespace qf {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    constexpr int LETTERS = 26;
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + LETTERS) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace qf
