#pragma once

// Team plans for tests and benchmarks, which need no game data.

#include "match_engine/random_generator.h"
#include "match_engine/team_data.h"

namespace qf {

/// Seven equal mid-level cats in a 2-3-1.
SoccerTeamData CreateSampleTeam();

/// A legal plan with every setting drawn, however little sense it makes as football.
SoccerTeamData CreateRandomTeam(RandomGenerator& random);

/// A whole number from `min` to `max`, both included.
int DrawBetween(RandomGenerator& random, int min, int max);

}  // namespace qf
