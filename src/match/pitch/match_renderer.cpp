/*
 * Queues what the match engine produced and plays it back as the display clock reaches it.
 * UpdateState shares each tick out among the player controllers, the ball and a queue of states;
 * Render then advances all of them to one time. States are entered one by one, and the difference
 * between the old and the new one decides which events are reported and which item effects change.
 * Both the players and the ball must be bound before the first Render. Listeners are mostly called
 * from within Render.
 */
#include "match/pitch/match_renderer.h"

#include "match/pitch/item_effect_collection.h"

namespace qf {
namespace {

using Qen::Const::MAX_PLAYER;
using Qen::Const::MAX_TEAM;

/// Where a catnip that is not in play is put.
const Vec3 BIN_POS{10000, 10000, 10000};

}  // namespace

// The callbacks given to the ball and the players capture this, so the renderer must stay at one
// address.
MatchRenderer::MatchRenderer(InitParam param)
    : myTeam(MyEngineTeam(param.Half)),
      listener(std::move(param.listener)),
      state{.Tick = param.Tick},
      ball({
          .Position = param.ballPos,
          .Listener = {.OnBounceGround = listener.OnBallHitGround,
                       .OnBallWithPlayer = [this] { CallIfSet(listener.OnBallWithPlayer, true); },
                       .OnBallWithoutPlayer = [this] { CallIfSet(listener.OnBallWithPlayer, false); }},
      }) {
    CreatePlayerControllers(0, param.playerPos1);
    CreatePlayerControllers(1, param.playerPos2);
    autoCameraController.Setup(std::move(param.AutoCameraParam));
}

void MatchRenderer::CreatePlayerControllers(int team, const std::vector<Vec3>& positions) {
    const PlayerController::Listener playerListener{
        .OnPlayerUpdateRenderData = listener.OnPlayerUpdateRenderData,
        .OnPlayerActionEnd = [this](const auto&, const PlayerRenderData& data) { OnPlayerActionEnd(data); },
        .OnGetBallObject = [this] { return BallNode(); },
        .OnGetBallVelocity = [this] { return ball.GetVelocity(); },
    };
    for (const Vec3& position : positions) {
        // Controllers are told team 1 or 2, while the rest of this class counts teams from 0.
        playerTeams.at(team).emplace_back(team + 1, position, playerListener);
    }
}

void MatchRenderer::BindPlayers(const TeamModels& teamPlayer1, const TeamModels& teamPlayer2) {
    // Both teams need at least MAX_PLAYER controllers, or GetPlayer throws.
    for (int index = 0; index < MAX_PLAYER; ++index) {
        GetPlayer(0, index).BindModel(teamPlayer1[index]);
        GetPlayer(1, index).BindModel(teamPlayer2[index]);
    }
}

void MatchRenderer::BindBall(const Handle<Node>& ballObject) {
    ball.BindModel(ballObject);
    // Shows the ball at its starting position before any move has come, and drops moves queued
    // earlier.
    ball.ResetBall();
}

void MatchRenderer::ForEachModel(const std::function<void(PlayerModel&)>& visit) const {
    for (const auto& team : playerTeams) {
        for (const PlayerController& player : team) {
            visit(*player.GetPlayerModel());
        }
    }
}

void MatchRenderer::UpdateState(const RenderDisplay& display) {
    for (int team = 0; team < MAX_TEAM; ++team) {
        for (const PlayerRenderData& data : team == 0 ? display.team1RenderData : display.team2RenderData) {
            // The controller is picked by the index in the data, not by the place in the list.
            GetPlayer(team, data.index).AddOrUpdateRenderData(data);
        }
    }
    ball.UpdateMoveData(display.ballData);
    // States must come in order of time, as ShiftState looks only at the front of the queue.
    nextStates.push_back(display);
}

void MatchRenderer::Render(float currentTime) {
    // Players go first, because who has the ball is known only after they have been updated.
    const Handle<Node> holder = UpdatePlayers(currentTime);
    ball.SetPlayerWithBall(holder);
    ball.Update(currentTime);
    // Runs once players and ball are in place, so events such as a goal are reported against the
    // positions of this frame.
    ShiftState(currentTime);

    autoCameraController.UpdateCameraTarget(BallNode(), holder);
    CallIfSet(listener.OnUpdateCameraTarget, BallNode(), holder);
    CallIfSet(listener.OnDisplayPlayerWithBallHighlight, holder);
}

Handle<Node> MatchRenderer::UpdatePlayers(float currentTime) {
    Handle<Node> holder;
    int holderTeam = -1;
    for (int index = 0; index < MAX_PLAYER; ++index) {
        for (int team = 0; team < MAX_TEAM; ++team) {
            PlayerController& player = GetPlayer(team, index);
            player.Update(currentTime);
            // Should several claim the ball, the last one visited wins: with index 3 of both
            // teams, that is team 1's.
            if (player.IsHasBall()) {
                holder = player.GetPlayerModel()->GetNode();
                holderTeam = team;
            }
        }
    }
    ShowWithBallEffect(holderTeam, holder);
    return holder;
}

// Without a holder, holderTeam is -1 and matches no team, so both effects are hidden.
void MatchRenderer::ShowWithBallEffect(int holderTeam, const Handle<Node>& holder) {
    for (int team = 0; team < MAX_TEAM; ++team) {
        const Handle<Node>& effect = withBallEffect[team];
        if (!effect) {
            continue;
        }
        // Moves the effect only when the holder has changed.
        if (team == holderTeam && effect->Parent() != holder) {
            effect->SetParent(holder);
            effect->SetLocalPosition({});
        }
        effect->SetActive(team == holderTeam);
    }
}

void MatchRenderer::ShiftState(float currentTime) {
    // Catches up without skipping: at time 5.0, states beginning at 4.8 and 4.9 are both entered,
    // in that order, and one at 5.1 waits.
    while (!nextStates.empty() && currentTime >= nextStates.front().beginTime) {
        // Copied, since pop_front destroys the element.
        const StateData next = nextStates.front();
        nextStates.pop_front();
        // The exchange has put the new state in place by the time the call runs, so the score
        // getters used there already give the new score.
        ProcessTransitionState(currentTime, std::exchange(state, next), next);

        CallIfSet(listener.OnUpdateGoalScale, next.GoalLeftScale, next.GoalRightScale);
        for (int index = 0; index < std::ssize(next.catnips); ++index) {
            const CatnipDisplay& catnip = next.catnips[index];
            CallIfSet(listener.OnUpdateCatnipPosition, index, catnip.IsEnable ? catnip.Position : BIN_POS);
        }
    }
}

void MatchRenderer::ProcessTransitionState(float currentTime, const StateData& previous,
                                           const StateData& next) {
    using enum SoccerState;
    // Entering END reports the end once; further END states change nothing here, item effects
    // included.
    if (next.State == END) {
        // From whatever state: a goal in the last tick but one is followed by the end, not by play.
        if (previous.State != END) {
            CallIfSet(listener.OnGameEnd);
            ClearItemEffect();
        }
        return;
    }

    ProcessItemEffect(currentTime, previous, next);
    if (previous.State == CELEBRATE && next.State == PLAYING) {
        autoCameraController.ResetToOrigin(BallNode());
        CallIfSet(listener.OnKickoff);
    } else if (previous.State == PLAYING && next.State == CELEBRATE) {
        // The score goes out before the celebration starts.
        CallIfSet(listener.OnScoreUpdate, GetMyTeamScore(), GetOppTeamScore());
        CallIfSet(listener.OnCelebrate, next.TeamScored, next.Scorer.Team, next.Scorer.PlayerId);
    }
}

void MatchRenderer::ProcessItemEffect(float currentTime, const StateData& previous, const StateData& next) {
    for (int team = 0; team < MAX_TEAM; ++team) {
        const ItemEffectDisplay& before = previous.ItemEffectDisplay[team];
        const ItemEffectDisplay& now = next.ItemEffectDisplay[team];
        // The same item in two successive states counts as one that goes on, and is not shown
        // again.
        if (before.itemId == now.itemId) {
            continue;
        }
        // Must come before ShowEffect: it cuts off loads for the old item, and the new load has to
        // take the renewed owner.
        itemInForce[team].Renew();
        // Hidden with the old display, since that tells which team used the item.
        if (const auto* effect = ItemEffectCollection::TryGetItemEffect(before.itemId)) {
            effect->HideEffect(*this, currentTime, before);
        }
        if (const auto* effect = ItemEffectCollection::TryGetItemEffect(now.itemId)) {
            effect->ShowEffect(*this, currentTime, now);
        }
    }
}

void MatchRenderer::OnPlayerActionEnd(const PlayerRenderData& data) const {
    if (data.action != PlayerAction::TACKLE) {
        return;
    }
    // Copies the target, as the effect object may arrive after the data has gone.
    const OnEffectObject place = [at = data.target](const Handle<Node>& effect) { effect->SetPosition(at); };
    CallIfSet(listener.OnPlayerAction, PlayerActionEffect::TACKLE, place);
    if (!data.isKnock) {
        CallIfSet(listener.OnPlayerAction, PlayerActionEffect::HIT, place);
    }
}

// Leaves the current and the queued states alone; PrepareHighlightRenderData resets those.
void MatchRenderer::ResetRenderData(bool isGameEnd) {
    for (auto& team : playerTeams) {
        for (PlayerController& player : team) {
            player.ResetPlayer(isGameEnd);
        }
    }
    ball.ResetBall();
}

void MatchRenderer::PrepareHighlightRenderData() {
    // Starting from PLAYING lets a goal in the replay count as a change to CELEBRATE and be
    // reported.
    state = {.State = SoccerState::PLAYING};
    // Their times are later than the replay's, so they would hold it up.
    nextStates.clear();
    autoCameraController.ResetToOrigin(BallNode());
    // The new state has forgotten the items that were in force, so no later transition would hide
    // their effects.
    ClearItemEffect();
}

void MatchRenderer::LoadItemEffect(int effectId, Owner owner, OnEffectObject callback) const {
    // With no listener set, nothing is loaded and the callback never runs.
    CallIfSet(listener.OnItemEffect, effectId, [owner, callback](const Handle<Node>& effect) {
        if (owner.IsAlive()) {
            callback(effect);
        } else {
            effect->Destroy();
        }
    });
}

void MatchRenderer::ClearItemEffect() {
    ForEachModel(&PlayerModel::ClearEffect);
    for (int team = 0; team < MAX_TEAM; ++team) {
        // Turns away objects that are still loading for the item.
        itemInForce[team].Renew();
        RemoveItemEffectForWithBallPlayer(team);
    }
}

void MatchRenderer::SetItemEffectForWithBallPlayer(int team, const Handle<Node>& effect) {
    // Stays hidden until a later Render finds a holder in this team and puts the effect on him.
    effect->SetActive(false);
    withBallEffect.at(team) = effect;
}

void MatchRenderer::RemoveItemEffectForWithBallPlayer(int team) {
    // Empties the slot first, so a second call finds nothing to destroy.
    if (const Handle<Node> effect = std::exchange(withBallEffect.at(team), {})) {
        effect->Destroy();
    }
}

}  // namespace qf
