/// Turns the match engine's snapshot of a tick into what the renderer plays back.
#pragma once

#include <optional>

#include "match/pitch/render_data.h"

namespace qf {

struct RenderDataBuilder {
    /// Display units to one unit of the engine.
    float scaleRatio = 1;
    // The tick's window on the display clock.
    float beginTime = 0;
    float endTime = 0;

    Vec3 MapPositionToDisplay(const std::optional<Vector3>& position) const;
    /// The team and the shirt number minus 1 of the cat that has the ball, when that is a cat on the pitch.
    static std::optional<PlayerIdentity> HolderOf(const BallDisplay& ball);

    /// `holderRightHand` is given when a cat has the ball.
    RenderDisplay CreateRenderDisplay(const MatchDisplayData& match, std::optional<Vec3> holderRightHand,
                                      bool isGameStop) const;

    TeamRenderData CreatePlayerRenderList(const TeamDisplay& team, SoccerState state, bool isCelebrate) const;
    PlayerRenderData CreatePlayerRenderData(const PlayerDisplay& player) const;
    PlayerRenderData CreatePlayerCelebrateData(const PlayerDisplay& player, bool isCelebrate) const;
    BallMoveData CreateBallMoveData(const BallDisplay& ball, std::optional<Vec3> holderRightHand,
                                    bool isGameStop) const;

private:
    TimedMove CreateMove(const Vector3& from, const Vector3& to) const;
};

}  // namespace qf
