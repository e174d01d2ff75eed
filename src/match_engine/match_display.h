#pragma once

// The snapshot of one tick. It is plain values, so it stays valid while the match goes on.

#include <array>
#include <cstdint>
#include <optional>

#include "match_engine/const.h"
#include "match_engine/enums.h"
#include "match_engine/fixed_list.h"
#include "match_engine/vector3.h"

namespace qf {

struct SoccerTimer {
    SoccerState state = SoccerState::NONE;
    uint32_t tick = 0;
};

struct ScoreLine {
    uint32_t team0 = 0;
    uint32_t team1 = 0;

    bool operator==(const ScoreLine&) const = default;
};

struct PlayerIdentity {
    int Team = -1;
    int PlayerId = -1;  ///< The player's number minus 1.

    bool operator==(const PlayerIdentity&) const = default;
};

/// A heap of catnip that lures and dazes one team.
struct Catnit {
    bool IsEnabled = false;
    Vector3 Position;
};

struct PlayerDisplay {
    SoccerState gameState = SoccerState::NONE;
    int team = 0;
    int index = 0;  ///< The player's number minus 1.
    Role role = Role::NONE;
    bool isRecover = false;
    bool hasBall = false;
    bool isSomeoneTackle = false;
    double speed = 0;
    double stamina = 0;
    Qen::PlayerAction action = Qen::PlayerAction::STAND;
    PlayerState state = PlayerState::NORMAL;
    Vector3 target;    ///< Where the player is after the tick.
    Vector3 position;  ///< Where it was before.
    std::optional<Vector3> direction;
    std::optional<Vector3> kickDirection;  ///< The ball's velocity.
};

struct BallDisplay {
    int teamOwner = -1;
    int playerOwner = -1;  ///< The holder's number, 1 to 7.
    Vector3 position;      ///< Where the ball was before the tick.
    Vector3 target;        ///< Where it is after.
    std::optional<Vector3> velocity;
};

/// Positions in a team's player list.
using PlayerIndices = FixedList<int, Qen::Const::MAX_PLAYER>;

/// The item that a team used last, and the players it acts on.
struct ItemEffectDisplay {
    int teamUsed = 0;
    int itemId = 0;  ///< 0 for none.
    uint32_t endTick = 0;
    PlayerIndices playerTeam1;  ///< Of team 0.
    PlayerIndices playerTeam2;  ///< Of team 1.
};

using TeamDisplay = std::array<PlayerDisplay, Qen::Const::MAX_PLAYER>;

struct MatchDisplayData {
    uint32_t Tick = 0;
    SoccerState State = SoccerState::NONE;
    ScoreLine Scoreline;
    PlayerIdentity Scorer;  ///< The last player who released the ball.
    int CelebrateTeam = -1;
    double GoalOneScale = 1;
    double GoalTwoScale = 1;
    TeamDisplay teamDisplayOne;
    TeamDisplay teamDisplayTwo;
    BallDisplay ballDisplay;
    std::array<ItemEffectDisplay, Qen::Const::MAX_TEAM> itemDisplay;  ///< By the team that used the item.
    std::array<qf::Catnit, Qen::Const::MAX_TEAM> Catnit;              ///< By the team that it acts on.
};

}  // namespace qf
