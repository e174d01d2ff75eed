// Prints the hash of one half a line, for tools/check_determinism to compare between builds.

#include <cstdint>
#include <iostream>
#include <string>

#include "tests/match_engine/support/played_half.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: match_hashes HALVES\n";
        return 2;
    }
    const auto halves = std::stoul(argv[1]);
    for (uint32_t seed = 0; seed < halves; ++seed) {
        std::cout << std::dec << seed << ' ' << std::hex << qf::HashRandomHalf(seed) << '\n';
    }
    return 0;
}
