/// Plays the ticks of a half back on the display clock, and reports goals, kick-offs and the end as they
/// show.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "match/cameras/auto_camera_controller.h"
#include "match/pitch/ball_controller.h"
#include "match/pitch/player_action_effect_pool.h"
#include "match/pitch/player_controller.h"

namespace qf {

/// Teams are those of the match engine.
class MatchRenderer : public Lifetime {
public:
    using RenderDisplay = qf::RenderDisplay;
    using CatnipDisplay = qf::CatnipDisplay;
    using StateData = MatchStateDisplay;

    // The renderer skips a callback left empty wherever it makes the call itself.
    struct Listener {
        std::function<void(int teamScored, int scorerTeam, int scorerIndex)> OnCelebrate;
        Action OnKickoff;
        // Comes on the first END state, whatever the state before it.
        Action OnGameEnd;
        std::function<void(uint32_t myScore, uint32_t oppScore)> OnScoreUpdate;
        // Called for every state entered, even if the scales are unchanged.
        std::function<void(float left, float right)> OnUpdateGoalScale;
        // The index is the place in the state's list. Catnips not in play are reported too, at a
        // far-off position.
        std::function<void(int index, Vec3 position)> OnUpdateCatnipPosition;
        std::function<void(PlayerActionEffect, OnEffectObject)> OnPlayerAction;
        std::function<void(Handle<Node> ball, Handle<Node> holder)> OnUpdateCameraTarget;
        // The receiver provides an object for the effect and passes it to the given callback,
        // which either places or destroys it.
        std::function<void(int effectId, OnEffectObject)> OnItemEffect;
        // Called on each Render, with a null holder while nobody has the ball.
        std::function<void(Handle<Node> holder)> OnDisplayPlayerWithBallHighlight;
        // True is repeated when the ball goes straight from one player to another.
        std::function<void(bool isHeld)> OnBallWithPlayer;
        Action OnBallHitGround;
        std::function<void(const PlayerRenderData&)> OnPlayerUpdateRenderData;
    };

    struct InitParam {
        // Decides which engine team is mine, and so which score is reported first.
        uint32_t Half = 1;
        uint32_t Tick = 0;
        Vec3 ballPos;
        // Each entry makes one controller, so both lists need at least MAX_PLAYER positions.
        std::vector<Vec3> playerPos1;
        std::vector<Vec3> playerPos2;
        AutoCameraController::Param AutoCameraParam;
        Listener listener;
    };

    explicit MatchRenderer(InitParam param);

    void BindPlayers(const TeamModels& teamPlayer1, const TeamModels& teamPlayer2);
    void BindBall(const Handle<Node>& ballObject);

    // Only queues the tick; it shows once Render reaches its time.
    void UpdateState(const RenderDisplay& display);
    // Takes a time on the same clock as the beginTime of the queued states.
    void Render(float currentTime);

    // These take effect with the next reset.
    void SetPlayerPosition(int team, int index, Vec3 position) {
        GetPlayer(team, index).SetPosition(position);
    }
    void SetBallPosition(Vec3 position) { ball.SetPosition(position); }
    void ResetRenderData(bool isGameEnd);
    void PrepareHighlightRenderData();

    /// An object that arrives after `owner` has gone is destroyed instead of being handed over.
    void LoadItemEffect(int effectId, Owner owner, OnEffectObject callback) const;
    /// Lives as long as the item that this team has in force is shown.
    Owner ItemInForce(int team) const { return itemInForce.at(team); }
    void ClearItemEffect();
    void SetItemEffectForWithBallPlayer(int team, const Handle<Node>& effect);
    void RemoveItemEffectForWithBallPlayer(int team);

    // The tick on display, which can lag behind the latest one queued.
    uint32_t GetTick() const { return state.Tick; }
    SoccerState GetCurrentState() const { return state.State; }
    uint32_t GetMyTeamScore() const { return ScoreOf(state.Scoreline, myTeam); }
    // Engine teams are 0 and 1, so if mine is 1 the opponent's is 0.
    uint32_t GetOppTeamScore() const { return ScoreOf(state.Scoreline, 1 - myTeam); }
    // Throws when the team or the index is out of range.
    PlayerController& GetPlayer(int team, int index) { return playerTeams.at(team).at(index); }
    BallController& GetBall() { return ball; }
    void ForEachModel(const std::function<void(PlayerModel&)>& visit) const;

private:
    void CreatePlayerControllers(int team, const std::vector<Vec3>& positions);
    // Needs a bound ball, as the handle is dereferenced unchecked.
    Handle<Node> BallNode() const { return ball.GetBallObject()->GetNode(); }
    /// Returns the cat that has the ball.
    Handle<Node> UpdatePlayers(float currentTime);
    void ShowWithBallEffect(int holderTeam, const Handle<Node>& holder);
    void ShiftState(float currentTime);
    void ProcessTransitionState(float currentTime, const StateData& previous, const StateData& next);
    void ProcessItemEffect(float currentTime, const StateData& previous, const StateData& next);
    void OnPlayerActionEnd(const PlayerRenderData& data) const;

    int myTeam;
    // Must be declared before ball, whose initializer reads it.
    Listener listener;
    // The state on display; those still to come wait in nextStates, earliest first.
    StateData state;
    std::deque<StateData> nextStates;
    // A deque does not move its elements as it grows at the end, so references to controllers held
    // by effect callbacks stay valid.
    std::array<std::deque<PlayerController>, Qen::Const::MAX_TEAM> playerTeams;
    BallController ball;
    AutoCameraController autoCameraController;
    // One slot per team, null while no such effect is loaded.
    std::array<Handle<Node>, Qen::Const::MAX_TEAM> withBallEffect;
    // Renewed when the team's item changes, which ends the owners given out for the item before.
    std::array<Lifetime, Qen::Const::MAX_TEAM> itemInForce;
};

}  // namespace qf
