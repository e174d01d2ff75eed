#include "engine/text/utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace qf {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        // The library's macro reads and steps `offset` in one condition, as it is meant to.
        U8_NEXT_OR_FFFD(bytes, offset, length, character);  // NOLINT(bugprone-inc-dec-in-conditions)
        decoded.push_back(static_cast<char32_t>(character));
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    icu::UnicodeString wide;
    for (const char32_t character : text) {
        wide.append(static_cast<UChar32>(character));
    }
    std::string encoded;
    return wide.toUTF8String(encoded);
}

}  // namespace qf
