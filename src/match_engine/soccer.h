#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match_engine/ball.h"
#include "match_engine/field_status.h"
#include "match_engine/goal.h"
#include "match_engine/items/base_item.h"
#include "match_engine/items/item_effect_holder.h"
#include "match_engine/listeners.h"
#include "match_engine/match_display.h"
#include "match_engine/random_generator.h"
#include "match_engine/soccer_options.h"
#include "match_engine/soccer_team.h"
#include "match_engine/team_data.h"

namespace qf {

/// Plays one half of seven against seven, tick by tick. The same plans, options and inputs give the same
/// half on every machine, so the order of every draw, sum and tie in this library is part of the rules.
///
/// Team 0 defends the goal at y = +420, and team 1 the one at y = -420.
class Soccer final : private SoccerTeamListener {
public:
    /// `playerID` is the last kicker's number minus 1; after an own goal that player is of the other team.
    using OnScored = std::function<void(int team, int playerID)>;
    using TickAction = std::function<void(Soccer& soccer)>;

    /// Lines the teams up for the first kick-off. The listener may be null, and must outlive the match.
    Soccer(const SoccerTeamData& plan0, const SoccerTeamData& plan1, const SoccerOptions& opts,
           SoccerListener* listener);
    Soccer(const Soccer&) = delete;
    Soccer& operator=(const Soccer&) = delete;

    /// Lines the teams up for a kick-off. After a goal, call this and then `StartGame`.
    void PrepareStart(int teamStart);
    void StartGame();

    /// Advances one tick. After a goal and after the end only the ball moves, and the clock stands still.
    void Simulation(const OnScored& onScored = {});

    /// Uses an item at the start of the next tick. Nothing is called back if another use is waiting, the
    /// id is unknown or the item can't be used at that moment.
    void UseItem(int team, int itemId, OnItemUsed onItemUsed = {}, OnItemDurationEnd onItemDurationEnd = {});

    /// Takes effect at the start of the next tick during play, and at once otherwise. A second call before
    /// that tick replaces the plan, but not the team or the order. A faulty plan or order throws here.
    void ChangeTeamPlan(int team, const SoccerTeamData& data, std::vector<uint32_t> playerOrder);

    /// Runs the action at the start of that tick; never, if the tick has passed.
    void AddActionAtTick(uint32_t tick, TickAction action);

    void ChangeHalfTimeState(SoccerState state) { soccerTimer.state = state; }
    void UpdateTime();
    void ExecuteSoccerTeam(const std::function<void(SoccerTeam& team)>& action);

    /// See `OnChallenge`.
    bool PlayerChallenge(const Player* p0, const Player* p1, const Qen::Team* opponent, Challenge challenge);

    /// Settles the bids of one tick for the ball.
    void ResolveTakenBall(TakenBallRegisters registers, bool someonePassBall);

    /// Writes a diagnostic line, if the listener wants them.
    void OnPlayerLog(const std::string& log) override;

    MatchDisplayData GetMatchDisplay() const;

    /// The scorers while they celebrate, the leaders at the end, else -1.
    int GetCelebrateTeam() const;

    /// The team that has just scored, until the next `StartGame`; else -1.
    int GetTeamScored() const { return teamScored; }
    const SoccerTimer& GetSoccerTimer() const { return soccerTimer; }
    uint32_t GetTick() const { return soccerTimer.tick; }
    const ScoreLine& GetScoreline() const { return scoreline; }
    Ball& GetBall() { return ball; }
    const Ball& GetBall() const { return ball; }
    Vector3 GetBallPosition() const { return ball.GetPosition(); }
    Goal& GetGoal(int index);
    Catnit& GetCatnit(int team) { return catnit.at(team); }
    RandomGenerator& GetRandomGenerator() { return randomGenerator; }
    SoccerTeam& GetSoccerTeam(int team) { return teams.at(team); }
    const SoccerTeam& GetSoccerTeam(int team) const { return teams.at(team); }
    const PlayerList& GetPlayers(int team) const { return teams.at(team).GetPlayers(); }
    std::vector<Vector3> GetPlayerPositions(int teamNo) const {
        return teams.at(teamNo).GetPlayerPositions();
    }

private:
    struct UseItemAction {
        int team = 0;
        int itemId = 0;
        OnItemUsed onItemUsed;
        OnItemDurationEnd onItemDurationEnd;
    };

    struct ChangeTeamPending {
        int team = 0;
        SoccerTeamData data;
        std::vector<uint32_t> playerOrder;
    };

    // soccer.cpp
    SoccerTeam CreateTeam(int team, const SoccerTeamData& plan);
    void RunActionsAtTick();
    void ApplyPendingPlan();
    void ApplyPendingItem();
    void UpdatePossession();
    void DecideAndContest();
    FieldStatus CreateFieldStatus(int team, bool& someonePassBall, TakenBallRegisters& registers);
    void CountGoal(const OnScored& onScored);

    // soccer_contests.cpp; each `Resolve...` that returns a bool says whether the player now has the ball.
    void ResolveInterceptStopBall(const TakenBallRegisters& registers);
    void ResolveTackle(Player& tackler);
    void ResolveKickedBall(const TakenBallRegisters& registers, bool someonePassBall);
    bool ResolveSave(Player& keeper, const Player& kicker);
    bool ResolveInterception(Player& interceptor);
    bool ResolveMarking(Player& marker, Player* receiver);

    // soccer_display.cpp
    TeamDisplay GetTeamDisplay(const SoccerTeam& team) const;
    BallDisplay GetBallDisplay() const;

    // soccer_events.cpp
    void OnBallPassGoal(int passGoalIndex);
    void OnUpdateLastKicker(Player& player);
    void OnPlayerPass(int team, int number) override;
    void OnPlayerReceiveBall(int team, int number) override;
    void OnPlayerShot(int team, int number) override;
    void OnPlayerTackle(int team, int number, bool success) override;
    void OnPlayerIntercept(int team, int number) override;
    void OnPlayerShotOnTarget(int team, int number) override;
    bool WantsLog() const override { return listener && listener->WantsLog(); }

    Goals goals = CreateGoals();
    Ball ball;
    std::array<SoccerTeam, Qen::Const::MAX_TEAM> teams;
    SoccerTimer soccerTimer;
    RandomGenerator randomGenerator;
    std::optional<UseItemAction> pendingUseItem;
    std::optional<ChangeTeamPending> changeTeamPending;
    ItemEffectHolder itemEffectHolder;
    std::multimap<uint32_t, TickAction> actionAtTick;  ///< Those of one tick stay in the order added.
    SoccerOptions options;
    int teamScored = -1;
    ScoreLine scoreline;
    Player* lastKicker = nullptr;  ///< Never null once the constructor has set up the kick-off.
    SoccerListener* listener;
    bool isSomeoneTackle = false;
    std::array<Catnit, Qen::Const::MAX_TEAM> catnit;  ///< By the team that it acts on.
    OnChallenge onChallenge;
};

}  // namespace qf
