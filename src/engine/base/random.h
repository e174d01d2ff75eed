/// Chance for presentation (idle poses, sparks, greetings); matches have their own seeded generator.
#pragma once

#include <cstdint>

namespace qf::Random {

/// Makes the rest of the run repeatable.
void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace qf::Random
