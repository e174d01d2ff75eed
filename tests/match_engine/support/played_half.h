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

/// The results of a run of whole matches between two teams, each half with a seed of its own.
struct Season {
    uint32_t wins = 0;  ///< Of the first team.
    uint32_t losses = 0;
    uint32_t goals = 0;  ///< Of both teams together.
};

/// Plays `matches` matches: the first team is engine team 0 in the first half and team 1 in the second.
Season PlaySeason(const SoccerTeamData& mine, const SoccerTeamData& theirs, uint32_t matches);

}  // namespace qf
