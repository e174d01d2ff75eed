/// What one tick of the match looks like: plain values in display space, kept as they are for replays.
#pragma once

#include <array>
#include <cstdint>

#include "characters/character_animation.h"
#include "engine/base/math.h"
#include "match_engine/match_display.h"

namespace qf {

/// Anything shorter is no movement and no direction.
inline constexpr float DISTANCE_EPSILON = 0.00001F;

/// A straight move during one tick's window on the display clock.
struct TimedMove {
    float beginTime = 0;
    float endTime = 0;
    Vec3 beginPos;
    Vec3 target;

    bool IsMoving() const { return glm::distance(beginPos, target) >= DISTANCE_EPSILON; }
    Vec3 PositionAt(float time) const {
        return Lerp(beginPos, target, Progress(time - beginTime, endTime - beginTime));
    }
};

struct PlayerRenderData : TimedMove {
    /// A cat with no more stamina than this looks tired.
    static constexpr double TIRED_STAMINA = 1000;

    /// The shirt number minus 1.
    int index = 0;
    Role role = Role::NONE;
    bool isPlayingState = false;
    double stamina = 0;
    PlayerAction action = PlayerAction::STAND;
    bool isKnock = false;
    bool hasBall = false;
};

struct BallMoveData : TimedMove {
    /// For a held ball, the holder's right-hand direction.
    Vec3 velocity;
    bool isWithPlayer = false;
    bool isStop = false;
    bool isGameStop = false;
};

struct CatnipDisplay {
    bool IsEnable = false;
    Vec3 Position;
};

using TeamRenderData = std::array<PlayerRenderData, Qen::Const::MAX_PLAYER>;

/// All of a tick but the moves.
struct MatchStateDisplay {
    uint32_t Tick = 0;
    SoccerState State = SoccerState::NONE;
    ScoreLine Scoreline;
    int TeamScored = -1;
    PlayerIdentity Scorer;
    float GoalLeftScale = 1;
    float GoalRightScale = 1;
    float beginTime = 0;
    /// By the team that used the item. The cats are given by shirt number minus 1.
    std::array<qf::ItemEffectDisplay, Qen::Const::MAX_TEAM> ItemEffectDisplay;
    std::array<CatnipDisplay, Qen::Const::MAX_TEAM> catnips;
};

struct RenderDisplay : MatchStateDisplay {
    TeamRenderData team1RenderData;
    TeamRenderData team2RenderData;
    BallMoveData ballData;
};

/// The teams change ends, and with that their number in the engine, at half-time.
constexpr int MyEngineTeam(uint32_t half) {
    return half == 1 ? 0 : 1;
}

constexpr uint32_t ScoreOf(const ScoreLine& scores, int engineTeam) {
    return engineTeam == 0 ? scores.team0 : scores.team1;
}

}  // namespace qf
