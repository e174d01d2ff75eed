#pragma once

#include <bit>
#include <cstdint>

namespace qf {

/// The one source of chance in a match: a small fast counting generator (SFC32).
class RandomGenerator {
public:
    static constexpr uint32_t SEED_A = 0x9E3779B9;
    static constexpr uint32_t SEED_B = 0x243F6A88;
    static constexpr uint32_t SEED_C = 0xB7E15162;

    explicit RandomGenerator(uint32_t seed) : state{SEED_A, SEED_B, SEED_C, seed} {}

    /// The next draw, in [0, 1). Draw once per statement: compilers order operands differently.
    double Random() { return state.Next() * 0x1p-32; }

    /// One draw as a whole percentage, 0 to 99.
    int RandomPercent() { return static_cast<int>(Random() * 100); }

private:
    struct SFC32 {
        uint32_t a;
        uint32_t b;
        uint32_t c;
        uint32_t d;

        uint32_t Next() {
            ++d;
            const uint32_t result = a + b + d;
            a = b ^ (b >> 9);
            b = c + (c << 3);
            c = result + std::rotl(c, 21);
            return result;
        }
    };

    SFC32 state;
};

}  // namespace qf
