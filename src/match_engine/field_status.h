#pragma once

#include <functional>

#include "match_engine/enums.h"
#include "match_engine/fixed_list.h"
#include "match_engine/match_display.h"
#include "match_engine/random_generator.h"
#include "match_engine/team.h"

namespace qf {

/// A player's bid for the ball. Bids are settled together after both teams have decided, so that the
/// team that decides first has no edge.
struct TakenBallPlayer {
    Player* player = nullptr;
    Challenge challenge = Challenge::NONE;
};

using TakenBallRegisters = FixedList<TakenBallPlayer, Qen::Const::MAX_TEAM * Qen::Const::MAX_PLAYER>;

/// Whether `p0` wins a contest against `p1` or against the team `opponent`. Costs one random draw.
using OnChallenge =
    std::function<bool(const Player* p0, const Player* p1, const Qen::Team* opponent, Challenge challenge)>;

/// The field as one team saw it at the start of a tick, and what its players may use while they decide.
/// It lives for that tick. The sorted lists leave out the ball holder and recovering players.
struct FieldStatus {
    const Qen::Team* ballWithTeam = nullptr;
    PlayerList sortByDistanceToFaceBall;     ///< Those behind the ball, nearest first; only in defence.
    PlayerList sortByDistanceToBall;         ///< Nearest first.
    PlayerList sortByForward;                ///< Most advanced first; only for the holder's team.
    bool& isSomeonePassBall;                 ///< Shared by both teams.
    TakenBallRegisters& takenBallRegisters;  ///< Shared by both teams.
    const OnChallenge& challenge;
    RandomGenerator& random;
    const Catnit& catnit;  ///< The one that acts on this team.
};

}  // namespace qf
