#pragma once

// The wording of the match's diagnostic lines.

#include <string>

#include "match_engine/enums.h"

namespace qf {

class Player;

namespace MatchLog {

std::string Action(const Player& player);
std::string Registration(const Player& player, Challenge challenge);
std::string Contest(const Player& p0, const Player* p1, Challenge challenge, double rate, double roll,
                    bool hasWon);
std::string OfTeam(int team, const std::string& log);

}  // namespace MatchLog
}  // namespace qf
