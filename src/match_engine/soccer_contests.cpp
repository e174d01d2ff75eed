// Who gets the ball when players bid for it.

#include <algorithm>
#include <optional>

#include "match_engine/compare_stats.h"
#include "match_engine/list_sort.h"
#include "match_engine/match_log.h"
#include "match_engine/player/player_utils.h"
#include "match_engine/soccer.h"

namespace qf {
namespace {

/// None for a contest that is won without a fight, because there is nobody to fight.
std::optional<double> GetSuccessRate(const Player* p0, const Player* p1, const Qen::Team* opponent,
                                     Challenge challenge) {
    using namespace CompareStats;
    // These four read the rival's stats with no null check in the switch below, so a missing rival
    // has to be caught here.
    const bool needsRival = challenge == Challenge::TACKLE || challenge == Challenge::SAVING ||
                            challenge == Challenge::HANDLING || challenge == Challenge::MARKING;
    if (!p0 || (needsRival && !p1) || (challenge == Challenge::DECIDE_DRIBBLE && !opponent)) {
        return std::nullopt;
    }

    switch (challenge) {
        case Challenge::FIRST_TOUCH:
            return CalculateFirstTouchSuccessRate(p0->GetFirstTouch());
        case Challenge::TACKLE:
            return CalculateTacklingSuccessRate(p0->GetTackling(), p1->GetDribbleStat());
        case Challenge::SAVING:
            return CalculateSavingSuccessRate(p0->GetSaving(), p1->GetFinishing());
        case Challenge::HANDLING:
            return CalculateHandlingSuccessRate(p0->GetSaving(), p1->GetFinishing());
        case Challenge::INTERCEPTION:
            return CalculateInterceptSuccessRate(p0->GetIntercepting(), 0);
        case Challenge::INTERCEPTION_PASS:
            // With no known passer the rival's side of the contest counts as 0, and the
            // interceptor still has to win the roll.
            return CalculateInterceptSuccessRate(p0->GetIntercepting(), p1 ? p1->GetPassing() : 0);
        case Challenge::INTERCEPTION_SHOOT:
            return CalculateInterceptSuccessRate(p0->GetIntercepting(), p1 ? p1->GetFinishing() : 0);
        case Challenge::MARKING:
            return CalculateMarkingSuccessRate(p0->GetMarking(), p1->GetFirstTouch());
        case Challenge::SHOOT_COMPOSURE:
            return CalculateShootComposureSuccessRate(p0->GetComposure());
        case Challenge::DECIDE_DRIBBLE: {
            // The chance depends on how many opponents stand within the player's own trigger
            // range. The test above has made sure that `opponent` isn't null.
            const PlayerList pressing = PlayerUtils::FindPlayerInRange(
                *opponent, p0->GetPosition(), p0->GetPassBallTriggerRange(), nullptr);
            return CalculateDecideDribble(p0->GetDribblePrefer(), pressing.size());
        }
        default:
            return std::nullopt;
    }
}

// Of several bidders of one kind this returns the first in the list, so the answer depends on the
// sort in `ResolveTakenBall`.
Player* FindFirstBidder(const TakenBallRegisters& registers, Challenge challenge) {
    for (const TakenBallPlayer& bid : registers) {
        if (bid.challenge == challenge) {
            return bid.player;
        }
    }
    return nullptr;
}

}  // namespace

bool Soccer::PlayerChallenge(const Player* p0, const Player* p1, const Qen::Team* opponent,
                             Challenge challenge) {
    // Drawn even when there turns out to be no contest.
    const double roll = randomGenerator.Random() * 100;
    // No rate means a win, so callers that pass a null rival for a kind that needs one make the
    // player succeed for certain.
    const std::optional<double> rate = GetSuccessRate(p0, p1, opponent, challenge);
    if (!rate) {
        return true;
    }

    // The roll is at least 0 and below 100, so a rate of 100 can't lose, while a rate of 60 wins
    // on a roll of 60 and loses on 60.1.
    const bool hasWon = *rate >= roll;
    if (WantsLog()) {
        // `p0` can be dereferenced because a rate exists only when it isn't null; `p1` may still
        // be null and goes on as a pointer.
        listener->OnLog(MatchLog::Contest(*p0, p1, challenge, *rate, roll, hasWon));
    }
    return hasWon;
}

void Soccer::ResolveTakenBall(TakenBallRegisters registers, bool someonePassBall) {
    if (registers.empty()) {
        return;
    }
    // Logged before the sort, so the lines keep the order in which the bids came in.
    if (options.OnLog) {
        for (const TakenBallPlayer& bid : registers) {
            options.OnLog(MatchLog::Registration(*bid.player, bid.challenge));
        }
    }

    const Vector3 ballPosition = ball.GetPosition();
    // The order decides more than who goes first: each contest draws from the shared generator,
    // and the first to take a kicked ball ends the round.
    Utils::Sort(registers, [&](const TakenBallPlayer& a, const TakenBallPlayer& b) {
        return Distance2(a.player->GetPosition(), ballPosition) >=
               Distance2(b.player->GetPosition(), ballPosition);
    });

    Player* tackler = FindFirstBidder(registers, Challenge::TACKLE);
    // A tackle on a moving ball settles the tick alone, and all other bids lapse. On a stopped
    // ball a tackler is just one more bidder in the draw.
    if (tackler && !ball.IsStop()) {
        ResolveTackle(*tackler);
    } else if (ball.IsStop() || !ball.GetLastPlayer()) {
        ResolveInterceptStopBall(registers);
    } else {
        // Reached only when the ball has a last player, which `ResolveKickedBall` dereferences
        // without a check.
        ResolveKickedBall(registers, someonePassBall);
    }
}

void Soccer::ResolveInterceptStopBall(const TakenBallRegisters& registers) {
    // Needs at least one bid, which the caller ensures. The first bidder stands as winner in case
    // all the values come out as 0.
    Player* winner = registers.front().player;
    double best = 0;
    for (const TakenBallPlayer& bid : registers) {
        // Skill multiplies luck: 80 with a draw of 0.5 makes 4000 and loses to 50 with a draw of
        // 0.9, which makes 4500. On a tie the earlier bidder keeps the ball.
        const double value = bid.player->GetIntercepting() * (randomGenerator.Random() * 100);
        if (value > best) {
            winner = bid.player;
            best = value;
        }
    }
    ball.TakenBy(winner);
}

void Soccer::ResolveTackle(Player& tackler) {
    isSomeoneTackle = true;
    // When nobody holds the ball, the duel is with the player who had it last; if there is none
    // either, the tackler takes it without a roll.
    Player* tackled = ball.GetWithPlayer() ? ball.GetWithPlayer() : ball.GetLastPlayer();
    if (!tackled) {
        ball.TakenBy(&tackler);
        return;
    }
    tackler.Tackle(*tackled, ball, PlayerChallenge(&tackler, tackled, nullptr, Challenge::TACKLE));
}

void Soccer::ResolveKickedBall(const TakenBallRegisters& registers, bool someonePassBall) {
    // Fixed before the contests start, because a parry changes the ball's last player and a later
    // save must still be set against the one who kicked.
    const Player& kicker = *ball.GetLastPlayer();
    Player* receiver = FindFirstBidder(registers, Challenge::FIRST_TOUCH);

    // Everyone else has a go before the receiver, though a pass can't be cut out in the tick it is made.
    for (const auto& [player, challenge] : registers) {
        bool isTaken = false;
        // A save isn't held back by a pass made in this tick, unlike the two kinds below.
        if (challenge == Challenge::SAVING) {
            isTaken = ResolveSave(*player, kicker);
        } else if (challenge == Challenge::INTERCEPTION && !someonePassBall) {
            isTaken = ResolveInterception(*player);
        } else if (challenge == Challenge::MARKING && !someonePassBall) {
            isTaken = ResolveMarking(*player, receiver);
        }
        if (isTaken) {
            return;
        }
    }

    // With no receiver and no winner, nobody touches the ball and it stays in play as it was.
    if (receiver) {
        receiver->ReceiveBall(ball, PlayerChallenge(receiver, nullptr, nullptr, Challenge::FIRST_TOUCH));
    }
}

// Two rolls in a row: the first decides whether the keeper reaches the ball, the second whether he
// holds it. A parry returns false, so the bidders after him still get their turn.
bool Soccer::ResolveSave(Player& keeper, const Player& kicker) {
    const bool isSaved = PlayerChallenge(&keeper, &kicker, nullptr, Challenge::SAVING);
    keeper.SavingBall(isSaved);
    if (!isSaved) {
        return false;
    }

    // Stopping a team-mate's kick adds nothing to the shot counts.
    if (keeper.GetTeam().team != kicker.GetTeam().team) {
        SoccerTeam& attackers = teams[kicker.GetTeam().team];
        // A kick that the ball doesn't have down as this player's shot is counted as one now, so
        // that a shot on target isn't added without a shot to go with it.
        if (ball.GetIntentShootPlayer() != &kicker) {
            attackers.OnShot(kicker.GetNumber());
        }
        attackers.OnShotOnTarget(kicker.GetNumber());
    }

    const bool isHeld = PlayerChallenge(&keeper, &kicker, nullptr, Challenge::HANDLING);
    keeper.HandlingBall(ball, isHeld, randomGenerator);
    // Held or parried, the save wipes any goal noted so far, and `CountGoal` finds one only if a
    // later step of the tick sets it again.
    teamScored = -1;
    return isHeld;
}

bool Soccer::ResolveInterception(Player& interceptor) {
    // After a parry in this same tick the ball's last player is the keeper, not the kicker.
    const Challenge kind = ball.IsPassBall() ? Challenge::INTERCEPTION_PASS : Challenge::INTERCEPTION_SHOOT;
    const bool success = PlayerChallenge(&interceptor, ball.GetLastPlayer(), nullptr, kind);
    // Called on failure too, with the outcome passed along, as in the other contests here.
    interceptor.InterceptBall(ball, success);
    return success;
}

bool Soccer::ResolveMarking(Player& marker, Player* receiver) {
    const bool success =
        PlayerChallenge(&marker, receiver, nullptr, receiver ? Challenge::MARKING : Challenge::INTERCEPTION);
    if (receiver) {
        marker.MarkingChallenge(ball, *receiver, success);
    } else {
        marker.InterceptBall(ball, success);
    }
    return success;
}

}  // namespace qf
