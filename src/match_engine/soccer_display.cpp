// The snapshot of a tick.

#include "match_engine/soccer.h"

namespace qf {

// Scorer is simply the last kicker, even when the ball went into that player's own goal, so its
// team can differ from CelebrateTeam. It is read through the pointer, so lastKicker must be set
// before a snapshot is taken. Its index counts from 0: number 7 becomes 6.
MatchDisplayData Soccer::GetMatchDisplay() const {
    return {
        .Tick = soccerTimer.tick,
        .State = soccerTimer.state,
        .Scoreline = scoreline,
        .Scorer = {lastKicker->GetTeam().team, lastKicker->GetNumber() - 1},
        .CelebrateTeam = GetCelebrateTeam(),
        .GoalOneScale = goals[0].GetSizeRatio(),
        .GoalTwoScale = goals[1].GetSizeRatio(),
        .teamDisplayOne = GetTeamDisplay(teams[0]),
        .teamDisplayTwo = GetTeamDisplay(teams[1]),
        .ballDisplay = GetBallDisplay(),
        .itemDisplay = itemEffectHolder.GetItemEffectDisplay(),
        .Catnit = catnit,
    };
}

// Returns -1 when nobody celebrates. After a goal it follows teamScored, which OnBallPassGoal sets
// to the opponent of the goal's side, so an own goal makes the other team celebrate.
int Soccer::GetCelebrateTeam() const {
    if (soccerTimer.state == SoccerState::CELEBRATE) {
        return teamScored;
    }
    // A finished 2-1 gives 0 and 1-2 gives 1, while a draw falls through to -1.
    if (soccerTimer.state == SoccerState::END && scoreline.team0 != scoreline.team1) {
        return scoreline.team0 > scoreline.team1 ? 0 : 1;
    }
    return -1;
}

TeamDisplay Soccer::GetTeamDisplay(const SoccerTeam& team) const {
    TeamDisplay display;
    for (size_t slot = 0; slot < display.size(); ++slot) {
        const Player& player = *team.GetPlayers()[slot];
        const bool hasBall = ball.GetWithPlayer() == &player;
        // The index follows the player's number, not the slot, because a change of plan reorders
        // slots but keeps numbers. A viewer can move the player from `position`, the previous
        // place, to `target`, the current one.
        display[slot] = {
            .gameState = soccerTimer.state,
            .team = team.GetTeamNumber(),
            .index = player.GetNumber() - 1,
            .role = player.GetRole(),
            .isRecover = player.IsRecover(),
            .hasBall = hasBall,
            .isSomeoneTackle = isSomeoneTackle,
            .speed = player.GetSpeed(hasBall),
            .stamina = player.GetStamina(),
            .action = player.GetAction(),
            .state = player.GetPlayerState(),
            .target = player.GetPosition(),
            .position = player.GetLastPosition(),
            .direction = player.GetDirection(),
            .kickDirection = ball.GetVelocity(),
        };
    }
    return display;
}

BallDisplay Soccer::GetBallDisplay() const {
    // A loose ball has no holder, hence the -1 values. Here playerOwner is the number itself,
    // counted from 1, unlike the index in TeamDisplay.
    const Player* holder = ball.GetWithPlayer();
    return {
        .teamOwner = holder ? holder->GetTeam().team : -1,
        .playerOwner = holder ? holder->GetNumber() : -1,
        .position = ball.GetLastPosition(),
        .target = ball.GetPosition(),
        .velocity = ball.GetVelocity(),
    };
}

}  // namespace qf
