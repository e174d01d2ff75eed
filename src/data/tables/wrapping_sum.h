// Addition for numbers that come from a file or a peer, where an overflow must not be undefined.
#pragma once

#include <cstdint>

namespace qf {

constexpr int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr void AddWrapping(int& sum, int value) {
    sum = WrappingSum(sum, value);
}

}  // namespace qf
