/// Plays one cat's moves back on the display clock, and works out its facing, action and emoji.
#pragma once

#include <functional>
#include <optional>

#include "match/pitch/move_queue.h"
#include "match/pitch/player_model.h"
#include "match/pitch/render_data.h"

namespace qf {

class PlayerController : public Lifetime {
public:
    using RenderData = PlayerRenderData;

    struct Listener {
        std::function<void(const RenderData& entered)> OnPlayerUpdateRenderData;
        std::function<void(const Handle<PlayerModel>&, const RenderData& left)> OnPlayerActionEnd;
        std::function<Handle<Node>()> OnGetBallObject;
        std::function<Vec3()> OnGetBallVelocity;
    };

    /// Team 1 attacks towards +z, and team 2 towards -z.
    PlayerController(int team, Vec3 position, Listener listener)
        : team(team), position(position), listener(std::move(listener)) {}

    void BindModel(const Handle<PlayerModel>& model);
    void AddOrUpdateRenderData(const RenderData& data) { moves.Add(data); }
    void Update(float currentTime);

    /// Forgets all moves, and stands the cat at its position; `isGameEnd` also takes its effects off.
    void ResetPlayer(bool isGameEnd);
    void SetPosition(Vec3 pos) { position = pos; }
    void SetForceEmoji(PlayerEmoji emoji, float currentTime, float timeout);
    void OnStateExit() { triggerAction.reset(); }

    const Handle<PlayerModel>& GetPlayerModel() const { return player; }
    float GetXMultiply() const { return team == 1 ? -1 : 1; }
    bool IsHasBall() const { return moves.Current() && moves.Current()->hasBall; }
    const RenderData* GetLatestMoveData() const { return moves.Latest(); }

private:
    void ShiftMoveData(float currentTime);
    void UpdateCurrentActionData(const RenderData& move, float currentTime);
    Vec3 StandingDirection(const RenderData& move) const;
    Vec3 AttackDirection() const { return FORWARD_AXIS * -GetXMultiply(); }
    void UpdateModel(const RenderData& move);
    PlayerEmoji GetPlayerEmoji(const RenderData& move) const;

    int team;
    Vec3 position;
    Vec3 direction;
    MoveQueue<RenderData> moves;
    /// An action of a single tick, held until its animation has played.
    std::optional<PlayerAction> triggerAction;
    PlayerAction shownAction = PlayerAction::STAND;
    PlayerEmoji forceEmoji = PlayerEmoji::NONE;
    float forceEmojiTimeout = 0;
    Handle<PlayerModel> player;
    Listener listener;
};

}  // namespace qf
