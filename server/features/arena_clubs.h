/// The arena's made-up clubs: the story's teams, fielded under clubs' names, kits and cats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/game/call.h"

namespace qf::server {

/// The story's opponents, which made-up teams field.
std::vector<wire::InGameTeam> StoryTeams(const Call& call);

/// The name of the made-up club `bot`.
std::string BotName(const Call& call, uint32_t bot);

/// A made-up club plays a story team's line-up, but as a coach's club: its players are cats of their
/// archetypes, with cats' names, in one of the clubs' kits other than the challenger's.
wire::InGameTeam ClubTeam(const Call& call, wire::InGameTeam team, uint32_t bot);

}  // namespace qf::server
