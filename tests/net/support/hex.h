/// Bytes spelled as text, so that tests can state packets the way a hex dump shows them.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace qf::test {

using Bytes = std::vector<uint8_t>;

/// Pairs of hex digits. Blanks only group them for the reader: "01 3412" is three bytes.
inline Bytes FromHex(const std::string& text) {
    Bytes bytes;
    std::istringstream digits(text);
    for (char high = 0, low = 0; digits >> high >> low;) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string{high, low}, nullptr, 16)));
    }
    return bytes;
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

}  // namespace qf::test
