// The course of a half and of one tick.

#include "match_engine/soccer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "match_engine/items/item_collections.h"
#include "match_engine/player/player_sorts.h"

namespace qf {
namespace {

constexpr uint32_t END_TICK = Qen::Const::MAX_HALF_TIME;
// The kick-off is taken by whoever is last in the team's player list.
constexpr size_t KICK_OFF_SLOT = Qen::Const::MAX_PLAYER - 1;

// Also turns away -1, the value of `teamScored` when nobody has scored, which `CountGoal` relies
// on.
bool IsTeamIndex(int index) {
    return index >= 0 && index < Qen::Const::MAX_TEAM;
}

}  // namespace

Soccer::Soccer(const SoccerTeamData& plan0, const SoccerTeamData& plan1, const SoccerOptions& opts,
               SoccerListener* listener)
    : ball({}, goals,
           {std::bind_front(&Soccer::OnBallPassGoal, this),
            std::bind_front(&Soccer::OnUpdateLastKicker, this)}),
      teams{CreateTeam(0, plan0), CreateTeam(1, plan1)},
      soccerTimer{SoccerState::PLAYING, std::min(opts.tick, END_TICK)},
      randomGenerator(opts.randomSeed),
      options(opts),
      scoreline{opts.team0Score, opts.team1Score},
      listener(listener),
      onChallenge(std::bind_front(&Soccer::PlayerChallenge, this)) {
    // This works only because the timer was initialised as PLAYING: in PREPARE_START the call
    // would return at once and leave `lastKicker` null.
    PrepareStart(opts.startTeam);
}

SoccerTeam Soccer::CreateTeam(int team, const SoccerTeamData& plan) {
    // One factor serves both axes, so team 1 sees the pitch turned by half a circle: its (10, 20)
    // is (-10, -20) for team 0.
    const int mirror = team == 0 ? 1 : -1;
    return SoccerTeam(team, plan.players,
                      {plan.formation, plan.inPossession, plan.outPossession, mirror, mirror, &goals[team]},
                      this);
}

void Soccer::PrepareStart(int teamStart) {
    if (soccerTimer.state == SoccerState::PREPARE_START || soccerTimer.state == SoccerState::END) {
        return;
    }
    // The reset has to come before the kicker is moved to the centre, or it would send him back to
    // his own place.
    ExecuteSoccerTeam(&SoccerTeam::ResetPlayerPosition);

    Player* kicker = GetPlayers(teamStart == 0 ? 0 : 1)[KICK_OFF_SLOT];
    kicker->SetPosition(0, 0);
    ball.Restart();
    ball.TakenBy(kicker);
    lastKicker = kicker;
    soccerTimer.state = SoccerState::PREPARE_START;
}

void Soccer::StartGame() {
    if (soccerTimer.state == SoccerState::PLAYING || soccerTimer.state == SoccerState::END) {
        return;
    }
    // `CountGoal` reads this in each tick played, so a value left over from the last goal would be
    // counted again.
    teamScored = -1;
    soccerTimer.state = SoccerState::PLAYING;
}

void Soccer::UseItem(int team, int itemId, OnItemUsed onItemUsed, OnItemDurationEnd onItemDurationEnd) {
    // The first use to arrive wins; later ones are dropped until `ApplyPendingItem` has cleared
    // it. A wrong team number is ignored here, whereas `ChangeTeamPlan` throws.
    if (IsTeamIndex(team) && !pendingUseItem) {
        pendingUseItem = UseItemAction{team, itemId, std::move(onItemUsed), std::move(onItemDurationEnd)};
    }
}

void Soccer::ChangeTeamPlan(int team, const SoccerTeamData& data, std::vector<uint32_t> playerOrder) {
    if (!IsTeamIndex(team)) {
        throw std::out_of_range("Not found team " + std::to_string(team) + " to change plan.");
    }
    // Checked before anything is stored, so that a bad plan fails in the caller's hands and not in
    // the middle of a later tick.
    SoccerTeam::CheckTeamPlan(data, playerOrder);

    if (soccerTimer.state != SoccerState::PLAYING) {
        teams[team].ChangeTeamPlan(data, playerOrder);
        // Otherwise an older plan left waiting for this team would be applied over the new one by
        // a later `Simulation`.
        changeTeamPending.reset();
    } else if (changeTeamPending) {
        changeTeamPending->data = data;
    } else {
        changeTeamPending = ChangeTeamPending{team, data, std::move(playerOrder)};
    }
}

void Soccer::AddActionAtTick(uint32_t tick, TickAction action) {
    // An empty function is dropped now, because calling it at its tick would throw
    // std::bad_function_call.
    if (action) {
        actionAtTick.emplace(tick, std::move(action));
    }
}

void Soccer::UpdateTime() {
    // Counts first and compares after, so the last tick played is END_TICK - 1. The test is >=
    // because a half may be set up with its clock already at END_TICK.
    if (++soccerTimer.tick >= END_TICK) {
        soccerTimer.state = SoccerState::END;
    }
}

// Team 0 goes first. A pointer to a member function of `SoccerTeam` will do as the action, as in
// `PrepareStart`.
void Soccer::ExecuteSoccerTeam(const std::function<void(SoccerTeam& team)>& action) {
    for (SoccerTeam& team : teams) {
        action(team);
    }
}

Goal& Soccer::GetGoal(int index) {
    if (!IsTeamIndex(index)) {
        throw std::out_of_range("Goal index should be 0 or 1");
    }
    return goals[index];
}

void Soccer::Simulation(const OnScored& onScored) {
    // Comes before the early return, so it also runs during a celebration and after the end.
    itemEffectHolder.ClearItemEffect(GetTick());
    if (soccerTimer.state == SoccerState::CELEBRATE || soccerTimer.state == SoccerState::END) {
        ball.Update();
        return;
    }

    // Actions run before the two pending steps, so a plan or an item that an action asks for
    // during play still takes effect in this tick.
    RunActionsAtTick();
    ApplyPendingPlan();
    ApplyPendingItem();

    // Intents must be settled before the decisions, since `CreateFieldStatus` chooses its lists by
    // them.
    UpdatePossession();
    DecideAndContest();
    for (SoccerTeam& team : teams) {
        team.Update(ball);
    }
    ball.Update();

    // Counted before the clock moves, so a goal in the last tick still goes on the scoreline; END
    // then replaces CELEBRATE.
    CountGoal(onScored);
    UpdateTime();
}

void Soccer::RunActionsAtTick() {
    // Looked up afresh each time, since an action may add another for this tick.
    while (actionAtTick.contains(GetTick())) {
        // The entry leaves the map before it runs, so the action can add others freely while the
        // node keeps it alive. lower_bound finds the earliest added of those with the same tick.
        const auto entry = actionAtTick.extract(actionAtTick.lower_bound(GetTick()));
        entry.mapped()(*this);
    }
}

void Soccer::ApplyPendingPlan() {
    if (changeTeamPending) {
        teams[changeTeamPending->team].ChangeTeamPlan(changeTeamPending->data,
                                                      changeTeamPending->playerOrder);
        changeTeamPending.reset();
    }
}

void Soccer::ApplyPendingItem() {
    if (!pendingUseItem) {
        return;
    }
    // A reference into the optional, so the reset has to wait until the item is done. Until then a
    // callback that calls `UseItem` again gets nowhere, as a use is still pending.
    const UseItemAction& use = *pendingUseItem;
    if (const BaseItem* item = ItemCollections::TryGetItem(use.itemId)) {
        // An item used at tick 100 with a duration of 50 gets 150 as its end tick.
        const uint32_t endTick = GetTick() + item->GetTickDuration();
        // Captures locals by reference, so it is valid only while `Use` runs and must not be kept.
        const auto showEffect = [&](const PlayerIndices& team0, const PlayerIndices& team1) {
            itemEffectHolder.SetItemEffect(use.team, use.itemId, endTick, team0, team1);
        };
        item->Use(use.team, *this, use.onItemUsed, use.onItemDurationEnd, showEffect);
    }
    pendingUseItem.reset();
}

void Soccer::UpdatePossession() {
    // While the ball is free, both teams go on as they were.
    if (const Player* holder = ball.GetWithPlayer()) {
        teams[holder->GetTeam().team].SetIntent(Intent::ATTACK);
        teams[OtherTeam(holder->GetTeam().team)].SetIntent(Intent::DEFEND);
    }
    // At most one team is reported in a tick. As intents outlast a loose ball, the time it rolls
    // free goes to the side that last attacked.
    for (const SoccerTeam& team : teams) {
        if (listener && team.GetIntent() == Intent::ATTACK) {
            listener->OnUpdatePossession(team.GetTeamNumber());
            return;
        }
    }
}

void Soccer::DecideAndContest() {
    // Flag, bids and this marker all start afresh in each tick. Bids are settled only after both
    // teams have decided, so deciding first doesn't win the ball by itself.
    isSomeoneTackle = false;
    bool someonePassBall = false;
    TakenBallRegisters registers;

    // Both pictures are taken before anyone decides.
    const FieldStatus status0 = CreateFieldStatus(0, someonePassBall, registers);
    const FieldStatus status1 = CreateFieldStatus(1, someonePassBall, registers);
    teams[0].Decide(GetTick(), ball, teams[1].GetTeam(), status0);
    teams[1].Decide(GetTick(), ball, teams[0].GetTeam(), status1);
    ResolveTakenBall(registers, someonePassBall);
}

FieldStatus Soccer::CreateFieldStatus(int team, bool& someonePassBall, TakenBallRegisters& registers) {
    const Qen::Team& own = teams[team].GetTeam();
    const Player* holder = ball.GetWithPlayer();
    const PlayerList ready = Utils::FindReadyPlayers(own, holder);
    FieldStatus status{
        .ballWithTeam = holder ? &holder->GetTeam() : nullptr,
        .sortByDistanceToBall = Utils::SortPlayerByDistanceToBall(ready, ball),
        .isSomeonePassBall = someonePassBall,
        .takenBallRegisters = registers,
        .challenge = onChallenge,
        .random = randomGenerator,
        .catnit = catnit[team],
    };

    // Each extra list is filled only for the side that it concerns. With the ball free, a team
    // still set to attack gets neither.
    if (status.ballWithTeam == &own) {
        status.sortByForward = Utils::SortPlayerByForwardPosition(ready, own);
    } else if (own.intent == Intent::DEFEND) {
        const double ballDepth = own.Depth(ball.GetPosition());
        const auto isBehindBall = [&](const Player* player) {
            // Strictly greater, so a player level with the ball doesn't count as behind it.
            return own.Depth(player->GetPosition()) > ballDepth;
        };
        status.sortByDistanceToFaceBall = Utils::SortPlayerByDistanceToBall(ready.Filter(isBehindBall), ball);
    }
    return status;
}

void Soccer::CountGoal(const OnScored& onScored) {
    if (!IsTeamIndex(teamScored)) {
        return;
    }
    ++(teamScored == 0 ? scoreline.team0 : scoreline.team1);
    // Score and state change before the callback, so it sees the new score and may itself line the
    // teams up again without having that overwritten.
    soccerTimer.state = SoccerState::CELEBRATE;
    if (onScored) {
        onScored(teamScored, lastKicker->GetNumber() - 1);
    }
}

}  // namespace qf
