/*
 * Draws numbers from one Mersenne Twister kept in run state, so a seed lasts until `EndRun`.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/run_state.h"

namespace qf::Random {
namespace {

struct Source {
    std::mt19937 bits{std::random_device{}()};
};

}  // namespace

void Seed(std::uint32_t seed) {
    RunState<Source>().bits.seed(seed);
}

int Range(int min, int max) {
    // The distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(RunState<Source>().bits) : min;
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution(0.0F, 1.0F)(RunState<Source>().bits);
}

}  // namespace qf::Random
