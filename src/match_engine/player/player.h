#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "match_engine/enums.h"
#include "match_engine/field_status.h"
#include "match_engine/listeners.h"
#include "match_engine/player/player_energy.h"
#include "match_engine/player/player_params.h"
#include "match_engine/player/player_preference.h"
#include "match_engine/player/support_position_calculator.h"
#include "match_engine/team.h"
#include "match_engine/vector3.h"

namespace qf {

class Ball;

/// The part of the pitch that a role covers. `back` and `front` are depths, so `back` is the larger.
struct PlayerArea {
    int left = 0;
    int right = 0;
    int back = 0;
    int front = 0;

    bool Contains(double x, double depth) const {
        return x >= left && x <= right && depth <= back && depth >= front;
    }
};

/// One cat on the pitch. In each tick it first decides on an action, then, once the contests for the ball
/// are settled, carries it out.
class Player {
public:
    static constexpr double TACKLE_RANGE = 15;
    static constexpr double KICK_ANGEL = 30;
    static constexpr double TAKEN_RANGE = Qen::Const::TAKEN_RANGE;
    static constexpr double MIN_PASS_ERR_RADIUS = 0;
    static constexpr double MAX_PASS_ERR_RADIUS = 50;
    static constexpr double TAKEN_BALL_FAILED_POWER = 3;
    static constexpr double SLEEP_KICK_POWER = 3;
    static constexpr double MIN_PUNCH_BALL_POWER = 3;
    static constexpr double PUNCH_BALL_POWER = 5;
    static constexpr double SHOOTING_ERR_RANGE = 50;
    static constexpr uint32_t MAX_FIND_SUPPORT_SPACE_COUNTER = 30;

    /// The team and the listener, which may be null, must outlive the player.
    Player(const Qen::Team& team, const PlayerBuildData& data, PlayerListener* listener);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Takes another place in the plan. The cat keeps its number, position, energy, stamina and equipment.
    void SetPlayerData(const PlayerBuildData& data);

    /// Goes back to its origin for a kick-off.
    void ResetPlayer();
    void SetPosition(double x, double y);
    void SetAction(Qen::PlayerAction newAction) { action = newAction; }

    void Decide(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void Update(const Ball& ball);

    // Movement, carried out by the next `Update`. Points are kept on the pitch; directions are not.
    void WalkTo(const Vector3& point);
    void DiveTo(const Vector3& point);
    void Walk(const Vector3& direction);
    void Dive(const Vector3& direction);

    /// Takes the cat out of play for a time, which its recovery stat shortens by up to half.
    void SetNeedToRecover(uint32_t recoverTime, PlayerState recoverState, Qen::PlayerAction fromAction);
    void SetTimeToRecover(uint32_t ticks) { timeToRecover = ticks; }
    uint32_t GetTimeToRecover() const { return timeToRecover; }
    bool IsRecover() const { return timeToRecover > 0; }

    /// Bids for the ball if it can, and says whether it did.
    bool CanTakenBall(const Ball& ball, const FieldStatus& info);

    // The outcomes of contests.
    void ReceiveBall(Ball& ball, bool success);
    void InterceptBall(Ball& ball, bool success);
    void MarkingChallenge(Ball& ball, Player& markingPlayer, bool success);
    void Tackle(Player& playerWithBall, Ball& ball, bool success);
    void SavingBall(bool success);
    void HandlingBall(Ball& ball, bool success, RandomGenerator& randFailed);

    const Qen::Team& GetTeam() const { return team; }
    int GetNumber() const { return number; }
    Role GetRole() const { return role; }
    LineUnit GetLineUnit() const { return lineUnit; }
    Qen::PlayerAction GetAction() const { return action; }
    PlayerState GetPlayerState() const { return state; }
    const Vector3& GetOriginPosition() const { return origin; }
    const Vector3& GetPosition() const { return position; }
    const Vector3& GetLastPosition() const { return lastPosition; }
    const Player* GetMarkPlayer() const { return markPlayer; }
    const PlayerArea& GetAttackArea() const { return attackArea; }
    const PlayerPreference& GetPreferences() const { return preferences; }
    double GetStamina() const { return playerEnergy.GetStamina(); }
    uint32_t GetUsedEnergy() const { return playerEnergy.GetUsedEnergy(); }
    uint32_t GetPassBallTriggerRange() const { return playerParams.passBallTriggerRange; }
    double GetDribblePrefer() const { return preferences.GetDribbling(); }
    double GetShootDistance() const { return preferences.GetShootDistance(); }

    /// The unit vector along which the current action takes it, if any.
    std::optional<Vector3> GetDirection() const;

    /// Where it ended the last tick, as its own team or the other one numbers the zones. Before its first
    /// tick it is in none of them.
    uint32_t GetZone(bool sameTeam) const;

    // Stats as they count now: after low energy, with equipment and with the team's items.
    double GetComposure() const { return GetBuffedSkill(&PlayerStats::composure); }
    double GetDribbleStat() const { return GetBuffedSkill(&PlayerStats::dribbling); }
    double GetFinishing() const { return GetBuffedSkill(&PlayerStats::finishing); }
    double GetFirstTouch() const { return GetBuffedSkill(&PlayerStats::first_touch); }
    double GetIntercepting() const { return GetBuffedSkill(&PlayerStats::intercept); }
    double GetMarking() const { return GetBuffedSkill(&PlayerStats::marking); }
    double GetPassing() const { return GetBuffedSkill(&PlayerStats::passing); }
    double GetRecovery() const { return GetBuffedSkill(&PlayerStats::recovery); }
    double GetSaving() const { return GetBuffedSkill(&PlayerStats::saving); }
    double GetShootPrecision() const { return GetBuffedSkill(&PlayerStats::shoot_precision); }
    double GetTackling() const { return GetBuffedSkill(&PlayerStats::tackling); }
    double GetWalkSpeed() const { return GetBuffedSpeed(&PlayerStats::walk); }
    double GetWalkWithBallSpeed() const { return GetBuffedSpeed(&PlayerStats::walk_with_ball); }
    double GetDiveSpeed() const { return GetBuffedSpeed(&PlayerStats::dive_speed); }

    /// Never negative, however frozen the cat is.
    double GetSpeed(bool withBall) const;

private:
    /// What one pass asks of its receiver.
    struct PassFilter {
        std::string_view sort;
        FieldSide side = FieldSide::NONE;
        uint32_t filterNumber = 0;
        uint32_t minDistance = 0;
        uint32_t maxDistance = 0;
    };

    double GetBuffedSkill(double PlayerStats::*stat) const {
        return playerEnergy.GetSkill(stat) + team.buff->GetBuff().*stat;
    }

    double GetBuffedSpeed(double PlayerStats::*stat) const {
        return playerEnergy.GetSpeed(stat) + team.buff->GetBuff().*stat;
    }

    // player.cpp
    void ResetAction();
    void ConsumeStamina();
    void ReportAction() const;
    void Move(double speed);
    bool HasReached(const Vector3& point) const;
    Vector3 GetForward() const;

    // player_decide.cpp
    void FallAsleep(Ball& ball);
    bool ReactToCatnit(Ball& ball, const Catnit& catnit);
    void DropBall(Ball& ball);
    void FieldPlayerDecide(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    bool ComeToReceiveBall(const Ball& ball);
    void MoveToSupportPosition(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void FollowBall(const Ball& ball);

    // player_with_ball.cpp
    void DecideWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void FollowWithTheBallOption(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void MoveWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void MoveForwardWithBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void Shoot(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);

    // player_passing.cpp
    void PassBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    void PassToSomeone(Ball& ball, const Qen::Team& opponent, const FieldStatus& info,
                       const PassFilter& filter);
    void PassTo(Ball& ball, Player& receiver, const FieldStatus& info);
    PlayerList SortBy(const PassFilter& filter, const Ball& ball, const Qen::Team& opponent,
                      const FieldStatus& info) const;
    PlayerList SortByNextFront(FieldSide side) const;
    PlayerList SortByNearestFront(const Ball& ball, FieldSide side) const;
    PlayerList SortByZone(const Qen::Team& opponent) const;

    // player_defense.cpp
    void DefensePlayDecision(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info);
    bool IsNeedChasePlayer(const Ball& ball, const FieldStatus& info) const;
    void ZonalDefense(const Ball& ball, const Qen::Team& opponent);
    Player* FindPlayerToMark(const Ball& ball, const Qen::Team& opponent) const;
    bool IsMarkedByTeamMate(const Player& opponent) const;
    Vector3 GetLineSlot(const Ball& ball) const;
    void GoalKeeperDecide(const Ball& ball, const FieldStatus& info);
    void GoalKeeperDefense(const Ball& ball, const FieldStatus& info);

    // player_contests.cpp
    std::optional<Challenge> GetTakenBallRegisterData(const Ball& ball, double dist2FromBall,
                                                      const FieldStatus& info);
    std::optional<Challenge> GetAttackTakenBallData(const Ball& ball, double dist2FromBall) const;
    std::optional<Challenge> GetFieldPlayerDefenseTakenBallData(const Ball& ball, double dist2FromBall,
                                                                const FieldStatus& info) const;
    std::optional<Challenge> GetGoalKeeperTakenData(const Ball& ball, double dist2FromBall);
    std::optional<Challenge> GetSaveBallRegisterData(const Ball& ball);
    bool CheckShootingBall(const Ball& ball) const;
    void FinishDuel(Ball& ball, Player& opponent, bool success, Qen::PlayerAction duel, uint32_t recoverTime);

    Vector3 origin;
    Vector3 position;
    Vector3 lastPosition;
    PlayerArea attackArea;
    PlayerArea defenseArea;
    const Qen::Team& team;
    int number;
    Role role = Role::NONE;
    LineUnit lineUnit = LineUnit::NONE;
    std::optional<Vector3> zonePosition;  ///< Where it ended its last `Update`.
    std::optional<Vector3> target;        ///< A unit direction for the `_DIRECTION` actions, else a point.
    Qen::PlayerAction action = Qen::PlayerAction::STAND;
    PlayerState state = PlayerState::NORMAL;
    Player* markPlayer = nullptr;
    SupportPositionCalculator supportPosCalc;
    uint32_t timeToRecover = 0;
    uint32_t withBallDecisionCounter = 0;  ///< Ticks since the run with the ball last picked a direction.
    uint32_t decisionCounter = 0;          ///< Ticks since the last search for a support position.
    uint32_t waitPassCounter = 0;
    std::optional<Vector3> withBallDirection;
    PlayerEnergy playerEnergy;
    PlayerParams playerParams;
    PlayerPreference preferences;
    PlayerListener* listener;
};

}  // namespace qf
