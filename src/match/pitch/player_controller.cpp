/*
 * Turns the queued moves of one cat into what its model shows each frame. Update first shifts the
 * queue to the current time, where each move that enters may latch an action, then derives
 * position and direction from the current move, and last pushes both to the model. The latch and
 * the shown action carry over from frame to frame: the model's state exit frees the latch, and the
 * next frame falls back to the action of its move.
 */
#include "match/pitch/player_controller.h"

namespace qf {
namespace {

bool IsPriorityAction(PlayerAction action) {
    using enum PlayerAction;
    // These are the actions that get latched, so that their animation outlives the move that
    // brought them.
    return action == DRIBBLE || action == PASS || action == SHOOT || action == TACKLE;
}

}  // namespace

void PlayerController::BindModel(const Handle<PlayerModel>& model) {
    player = model;
    // Drops moves queued before the model was there and places it at once, without a swing from
    // its old facing.
    ResetPlayer(false);
}

void PlayerController::Update(float currentTime) {
    ShiftMoveData(currentTime);
    if (const RenderData* move = moves.Current()) {
        UpdateCurrentActionData(*move, currentTime);
        UpdateModel(*move);
    }
}

void PlayerController::ResetPlayer(bool isGameEnd) {
    moves.Clear();
    triggerAction.reset();
    shownAction = PlayerAction::STAND;
    if (!player) {
        return;
    }
    if (isGameEnd) {
        player->ClearEffect();
    }
    // The position is kept, so a caller that wants the cat elsewhere sets it before the reset.
    player->UpdateMoveData({
        .position = position,
        .direction = AttackDirection(),
        .xMultiply = GetXMultiply(),
        .isStand = true,
        .isPlayingState = true,
        .isCut = true,
    });
}

void PlayerController::SetForceEmoji(PlayerEmoji emoji, float currentTime, float timeout) {
    forceEmoji = emoji;
    // Set at time 10 with a timeout of 2, the emoji gives way in the first update at 12 or later.
    forceEmojiTimeout = currentTime + timeout;
}

void PlayerController::ShiftMoveData(float currentTime) {
    if (currentTime >= forceEmojiTimeout) {
        SetForceEmoji(PlayerEmoji::NONE, 0, 0);
    }
    moves.Shift(currentTime, [this](const RenderData& left, const RenderData& entered) {
        // Runs for each move that is left, even when one frame passes several, and the model may
        // still be unset.
        CallIfSet(listener.OnPlayerActionEnd, player, left);
        // Drawing stops soon after a goal, so a held shot would keep the scorer from ever celebrating.
        if (!entered.isPlayingState) {
            triggerAction.reset();
        }
        // The action that is showing would start no new animation, so nothing would ever release it.
        if (!triggerAction && IsPriorityAction(entered.action) && entered.action != shownAction) {
            // With a latch in place, later actions are ignored until it is freed: PASS followed a
            // tick later by STAND goes on showing PASS.
            triggerAction = entered.action;
        }
        CallIfSet(listener.OnPlayerUpdateRenderData, entered);
    });
}

void PlayerController::UpdateCurrentActionData(const RenderData& move, float currentTime) {
    if (move.IsMoving()) {
        position = move.PositionAt(currentTime);
        // Not normalised; the model does that, and ignores a length near zero.
        direction = move.target - move.beginPos;
    } else {
        position = move.target;
        direction = StandingDirection(move);
    }
}

Vec3 PlayerController::StandingDirection(const RenderData& move) const {
    const Vec3 ballWay = listener.OnGetBallVelocity() * Vec3(1, 0, 1);
    if (move.isKnock) {
        // A knocked cat keeps the way it faced, except that HURT turns it along the ball's path on
        // the ground.
        return move.action == PlayerAction::HURT ? ballWay : direction;
    }
    if (move.action == PlayerAction::PASS || move.action == PlayerAction::SHOOT) {
        return ballWay;
    }
    // The cameras are on the +x side.
    return move.action == PlayerAction::HAPPY ? RIGHT_AXIS : AttackDirection();
}

void PlayerController::UpdateModel(const RenderData& move) {
    if (!player) {
        return;
    }
    // Stored because the next shift compares entering actions with it.
    shownAction = triggerAction.value_or(move.action);
    player->UpdateMoveData({
        .position = position,
        .direction = direction,
        .xMultiply = GetXMultiply(),
        .isStand = !move.IsMoving(),
        .hasBall = move.hasBall,
        .isKnock = move.isKnock,
        .isGoalKeeper = move.role == Role::GK,
        .isPlayingState = move.isPlayingState,
        .ball = move.hasBall ? listener.OnGetBallObject() : Handle<Node>(),
        .action = shownAction,
        .emoji = GetPlayerEmoji(move),
        .onStateExit = Guard([this](const AnimatorStateInfo&) { OnStateExit(); }),
    });
}

PlayerEmoji PlayerController::GetPlayerEmoji(const RenderData& move) const {
    // A forced emoji outranks the knocked and tired ones until its timeout.
    if (forceEmoji != PlayerEmoji::NONE) {
        return forceEmoji;
    }
    if (!move.isKnock) {
        return move.stamina <= RenderData::TIRED_STAMINA ? PlayerEmoji::TIRED : PlayerEmoji::NONE;
    }
    if (move.action == PlayerAction::CONFUSE) {
        return PlayerEmoji::CONFUSE;
    }
    return move.action == PlayerAction::SLEEP ? PlayerEmoji::SLEEP : PlayerEmoji::KNOCK;
}

}  // namespace qf
