/*
 * Carries out the items that act directly on cats, the ball, a goal or the catnip. Those that take
 * the ball from a holder rely on IsValid, which Use calls just before DoUse. Instant items end
 * with EndNow, while goal and catnip items queue an undo with EndAfter.
 */
#include "match_engine/items/trick_items.h"

#include "match_engine/player/player_utils.h"
#include "match_engine/soccer.h"

namespace qf {
namespace {

bool IsBallWithOpponent(int team, const Soccer& soccer) {
    // A loose ball has no holder, so the item is then not valid.
    const Player* holder = soccer.GetBall().GetWithPlayer();
    return holder && holder->GetTeam().team != team;
}

/// Leaves the ball lying, and returns who held it.
Player& DazeHolder(Ball& ball, uint32_t ticks) {
    // Somebody must hold the ball here; the IsValid of both callers ensures it. The holder is
    // fetched before the ball is released, since afterwards the ball no longer leads to it.
    Player& holder = *ball.GetWithPlayer();
    ball.TakenBy(nullptr);
    holder.SetNeedToRecover(ticks, PlayerState::DIZZY, Qen::PlayerAction::KNOCK);
    return holder;
}

double DrawCoordinate(RandomGenerator& random, double halfExtent) {
    // Maps a draw from 0 to 1 onto the span from halfExtent down to -halfExtent: with 10, a draw
    // of 0.25 gives 5.
    return halfExtent - 2 * halfExtent * random.Random();
}

}  // namespace

void NullItem::DoUse(const Usage& usage) const {
    usage.soccer.OnPlayerLog("Use null item id");
    usage.EndNow();
}

void WakeupCatItem::DoUse(const Usage& usage) const {
    PlayerIndices woken;
    usage.soccer.GetSoccerTeam(usage.team).ExecutePlayers([&woken](Player& player, int slot) {
        // Cats recovering in another state, such as DIZZY, keep their remaining time.
        if (player.GetPlayerState() == PlayerState::SLEEP) {
            player.SetTimeToRecover(0);
            woken.push_back(slot);
        }
    });
    usage.EndNow();
    usage.ShowEffectOn(usage.team, woken);
}

bool FlingBallItem::IsValid(int teamUsed, const Soccer& soccer) const {
    return IsBallWithOpponent(teamUsed, soccer);
}

void FlingBallItem::DoUse(const Usage& usage) const {
    Ball& ball = usage.soccer.GetBall();
    DazeHolder(ball, RECOVER_TICK);
    const double heading = usage.soccer.GetRandomGenerator().Random() * 360;
    ball.Kick(PlayerUtils::GetDirectionFromDegree(heading, 0), FLING_POWER);
    usage.EndNow();
    usage.ShowEffectOn(usage.team, {});
}

bool TeleportTrickItem::IsValid(int teamUsed, const Soccer& soccer) const {
    return IsBallWithOpponent(teamUsed, soccer);
}

void TeleportTrickItem::DoUse(const Usage& usage) const {
    Player& holder = DazeHolder(usage.soccer.GetBall(), RECOVER_TICK);
    // Separate statements fix the order of the draws, x before y. As arguments of one call they
    // could be evaluated in either order, and the same random sequence could give another spot.
    const double x = DrawCoordinate(usage.soccer.GetRandomGenerator(), Qen::Const::FIELD_HALF_WIDTH);
    const double y = DrawCoordinate(usage.soccer.GetRandomGenerator(), Qen::Const::FIELD_HALF_HEIGHT);
    holder.SetPosition(x, y);
    usage.EndNow();
}

void GoalSizeItem::Resize(int goalIndex, double ratio, const Usage& usage) const {
    usage.soccer.GetGoal(goalIndex).SetSizeRatio(ratio);

    // The path of a moving ball was worked out against the old posts.
    Ball& ball = usage.soccer.GetBall();
    if (ball.GetVelocity()) {
        ball.KickWithVelocity(*ball.GetVelocity());
    }
    // The lambda captures the index by value because the usage no longer exists when it runs.
    usage.EndAfter(GetTickDuration(),
                   [goalIndex](Soccer& soccer) { soccer.GetGoal(goalIndex).SetSizeRatio(1); });
}

void ShrinkGoalItem::DoUse(const Usage& usage) const {
    Resize(usage.team, SHRINK_RATIO, usage);
}

void GiantGoalItem::DoUse(const Usage& usage) const {
    Resize(OtherTeam(usage.team), GIANT_RATIO, usage);
}

bool CatnitAirdropItem::IsValid(int /*teamUsed*/, const Soccer& soccer) const {
    return soccer.GetSoccerTimer().state == SoccerState::PLAYING;
}

void CatnitAirdropItem::DoUse(const Usage& usage) const {
    const int lured = OtherTeam(usage.team);
    // The position is taken once, so the heap stays where the ball was at the moment of use.
    usage.soccer.GetCatnit(lured) = {.IsEnabled = true,
                                     .Position = VectorNoZ(usage.soccer.GetBallPosition())};
    usage.EndAfter(GetTickDuration(), [lured](Soccer& soccer) { soccer.GetCatnit(lured).IsEnabled = false; });
}

}  // namespace qf
