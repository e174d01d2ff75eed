#pragma once

// Playing whole halves without a display.

#include <cstdint>

#include "match_engine/soccer.h"

namespace qf {

/// Plays one tick, after a kick-off if the match is waiting for one. False once the half has ended.
bool PlayTick(Soccer& soccer);

/// Plays a half whose teams, items and plan changes all follow from `seed`, and hashes every snapshot
/// and the counts of its events.
uint64_t HashRandomHalf(uint32_t seed);

}  // namespace qf
