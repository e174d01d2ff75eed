#pragma once

#include <array>

#include "match_engine/const.h"
#include "match_engine/enums.h"
#include "match_engine/fixed_list.h"
#include "match_engine/goal.h"
#include "match_engine/team_data.h"
#include "match_engine/team_item_buff.h"

namespace qf {

class Player;

/// Players of one team. They live as long as the match.
using PlayerList = FixedList<Player*, Qen::Const::MAX_PLAYER>;

/// The line units from the front of a team to its back.
inline constexpr std::array LINE_UNITS{LineUnit::FW, LineUnit::MC, LineUnit::DEF};

/// One line of a formation.
struct LineUnitPlayer {
    int order = 0;  ///< Among the lines that the team has; 0 is the foremost.
    LineUnit unit = LineUnit::NONE;
    PlayerList player;  ///< From the team's left to its right.
};

namespace Qen {

/// What every player, on either side, may know about a team.
struct Team {
    int team = 0;
    Intent intent = Intent::ATTACK;
    int xMultiply = 1;  ///< +1 for team 0 and -1 for team 1, which plays mirrored.
    int yMultiply = 1;
    const Goal* goal = nullptr;  ///< The one it defends.
    PlayerList player;           ///< In slot order.
    FixedList<LineUnit, LINE_UNITS.size()> teamUnit;
    std::array<LineUnitPlayer, LINE_UNITS.size() + 1> linePlayer;  ///< By `LineUnit`.
    InPossession inPossession;
    OutPossession outPossession;
    const TeamItemBuff* buff = nullptr;

    /// How far back a point is for this team: +420 on its own goal line, -420 on the one it attacks.
    double Depth(const Vector3& point) const { return point.y * yMultiply; }
};

}  // namespace Qen

constexpr int OtherTeam(int team) {
    return 1 - team;
}

}  // namespace qf
