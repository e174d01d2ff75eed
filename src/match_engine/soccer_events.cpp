// What the match makes of its teams' and its ball's events.

#include "match_engine/soccer.h"

namespace qf {

void Soccer::OnBallPassGoal(int passGoalIndex) {
    teamScored = OtherTeam(passGoalIndex);

    const Player* scorer = ball.GetLastPlayer();
    if (!scorer || scorer->GetTeam().team != teamScored) {
        return;
    }
    teams[teamScored].OnShotOnTarget(scorer->GetNumber());

    // A pass or a deflection that goes in counts as a shot after all.
    if (!ball.GetIntentShootPlayer()) {
        teams[teamScored].OnShot(scorer->GetNumber());
    }
}

void Soccer::OnUpdateLastKicker(Player& player) {
    lastKicker = &player;
}

void Soccer::OnPlayerPass(int team, int number) {
    if (listener) {
        listener->OnPlayerPass(team, number);
    }
}

void Soccer::OnPlayerReceiveBall(int team, int number) {
    if (listener) {
        listener->OnPlayerReceivePass(team, number);
    }
}

void Soccer::OnPlayerShot(int team, int number) {
    if (listener) {
        listener->OnPlayerShot(team, number);
    }
}

void Soccer::OnPlayerTackle(int team, int number, bool success) {
    if (listener) {
        listener->OnPlayerTackle(team, number, success);
    }
}

void Soccer::OnPlayerIntercept(int team, int number) {
    if (listener) {
        listener->OnPlayerIntercept(team, number);
    }
}

void Soccer::OnPlayerShotOnTarget(int team, int /*number*/) {
    if (listener) {
        listener->OnShotOnTarget(team);
    }
}

void Soccer::OnPlayerLog(const std::string& log) {
    if (WantsLog()) {
        listener->OnLog(log);
    }
}

}  // namespace qf
