// A player's data, and how it carries out the action it has chosen.

#include "match_engine/player/player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "match_engine/ball.h"
#include "match_engine/geometry.h"
#include "match_engine/match_log.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

using Qen::PlayerAction;

// A squared distance, so a player counts as arrived within 0.01 of the point.
constexpr double ARRIVED_DISTANCE2 = 0.0001;

uint32_t GetStaminaCost(PlayerAction action) {
    switch (action) {
        case PlayerAction::WALK_DIRECTION:
        case PlayerAction::WALK_TO:
            return Qen::Const::WALK_STAMINA;
        case PlayerAction::DIVE_DIRECTION:
        case PlayerAction::DIVE_TO:
            return Qen::Const::SAVING_STAMINA;
        case PlayerAction::DRIBBLING:
            return Qen::Const::DRIBBLING_STAMINA;
        case PlayerAction::TACKLE:
            return Qen::Const::TACKLING_STAMINA;
        case PlayerAction::INTERCEPT:
            return Qen::Const::INTERCEPT_STAMINA;
        case PlayerAction::MARKING:
            return Qen::Const::MARKING_STAMINA;
        case PlayerAction::RECEIVE_BALL:
            return Qen::Const::FIRST_TOUCH_STAMINA;
        case PlayerAction::PASSING:
            return Qen::Const::PASSING_STAMINA;
        case PlayerAction::SHOOTING:
            return Qen::Const::FINISHING_STAMINA;
        // Actions without a case, such as STAND and KNOCK, are free.
        default:
            return 0;
    }
}

bool MovesAlongDirection(PlayerAction action) {
    return action == PlayerAction::WALK_DIRECTION || action == PlayerAction::DIVE_DIRECTION;
}

/// These reach their point within the tick, whatever the cat's speed.
bool IsLunge(PlayerAction action) {
    return action == PlayerAction::DIVE_TO || action == PlayerAction::TACKLE ||
           action == PlayerAction::INTERCEPT || action == PlayerAction::MARKING ||
           action == PlayerAction::RECEIVE_BALL;
}

// Each range is given as low end, then high end.
PlayerArea ToArea(const std::array<int, 2>& rangeX, const std::array<int, 2>& rangeY) {
    return {.left = rangeX[0], .right = rangeX[1], .back = rangeY[0], .front = rangeY[1]};
}

}  // namespace

Player::Player(const Qen::Team& team, const PlayerBuildData& data, PlayerListener* listener)
    : team(team),
      number(data.number),
      supportPosCalc(team, *this, data.playerParams.supportPosition),
      playerEnergy(data.energy, data.playerParams.stats, data.playerParams.equipmentStats),
      preferences(data.playerParams.preferences),
      listener(listener) {
    SetPlayerData(data);
    // SetPlayerData sets only the origin, so the constructor has to place the player there itself.
    position = origin;
    lastPosition = origin;
}

// Replaces the settings without disturbing play: position, action, recovery and number stay as
// they are. A new origin takes effect at the next ResetPlayer.
void Player::SetPlayerData(const PlayerBuildData& data) {
    origin = {static_cast<double>(data.origin[0]), static_cast<double>(data.origin[1]), 0};
    role = data.role;
    lineUnit = data.lineUnit;
    playerParams = data.playerParams;
    attackArea = ToArea(playerParams.attackRangeX, playerParams.attackRangeY);
    defenseArea = ToArea(playerParams.defRangeX, playerParams.defRangeY);
    preferences.SetPreference(playerParams.preferences);
    supportPosCalc.SetSupportParams(playerParams.supportPosition);
    playerEnergy.UpdatePlayerStats(playerParams.stats);
}

void Player::ResetPlayer() {
    ResetAction();
    position = origin;
    timeToRecover = 0;
    state = PlayerState::NORMAL;
    // The gift is added to the stamina that is left, since UpdateStamina takes a change and not a
    // new level.
    playerEnergy.UpdateStamina(Qen::Const::STARTGAME_STAMINA_GIFT);
}

void Player::ResetAction() {
    action = PlayerAction::STAND;
    target.reset();
}

void Player::SetPosition(double x, double y) {
    lastPosition = position;
    position = {x, y, 0};
    // The old target was meant for the old spot. Move throws if a walk, dive or lunge is still the
    // action when the target is gone, so the caller must see to the action too; TeleportTrickItem
    // has set KNOCK by then.
    target.reset();
}

void Player::WalkTo(const Vector3& point) {
    target = Utils::ClampToField(VectorNoZ(point));
    action = PlayerAction::WALK_TO;
}

void Player::DiveTo(const Vector3& point) {
    WalkTo(point);
    // Has to follow WalkTo, which sets the action to WALK_TO.
    action = PlayerAction::DIVE_TO;
}

void Player::Walk(const Vector3& direction) {
    // For the direction actions the target holds a unit vector, not a point on the pitch; Move and
    // GetDirection tell the two apart by the action.
    target = Unit(VectorNoZ(direction));
    action = PlayerAction::WALK_DIRECTION;
}

void Player::Dive(const Vector3& direction) {
    Walk(direction);
    action = PlayerAction::DIVE_DIRECTION;
}

void Player::SetNeedToRecover(uint32_t recoverTime, PlayerState recoverState, PlayerAction fromAction) {
    const uint32_t half = recoverTime / 2;
    // The recovery stat shortens the time, but never below half. For 200 ticks, a recovery of 100
    // takes off 100 and leaves 100; a recovery of 150 leaves 100 as well, because of the clamp.
    const double reduction = std::floor(GetRecovery() / 100 * half);
    timeToRecover = static_cast<uint32_t>(
        Utils::Clamp(recoverTime - reduction, half, std::numeric_limits<uint32_t>::max()));
    action = fromAction;
    state = recoverState;
}

std::optional<Vector3> Player::GetDirection() const {
    if (MovesAlongDirection(action)) {
        return target;
    }
    // A player already on its target has no direction, and Unit is spared a zero vector.
    if ((action == PlayerAction::WALK_TO || IsLunge(action)) && target && *target != position) {
        return Unit(*target - position);
    }
    return std::nullopt;
}

uint32_t Player::GetZone(bool sameTeam) const {
    // Uses the position stored at the end of the last Update, so a SetPosition since then does not
    // show yet. Before the first Update the zone is 0.
    const uint32_t zone = zonePosition ? PlayerUtils::FindCurrentZone(*zonePosition, team.team == 1) : 0;
    return sameTeam ? zone : PlayerUtils::MirrorZone(zone);
}

double Player::GetSpeed(bool withBall) const {
    // A jam can subtract more than the cat's own speed, as FreezeItem does with -3. The floor of 0
    // keeps the cat in place instead of walking it backwards.
    return std::max(0.0, withBall ? GetWalkWithBallSpeed() : GetWalkSpeed());
}

bool Player::HasReached(const Vector3& point) const {
    return Distance2(position, point) < ARRIVED_DISTANCE2;
}

Vector3 Player::GetForward() const {
    return {0, static_cast<double>(-team.yMultiply), 0};
}

void Player::Update(const Ball& ball) {
    // Saved before Move changes the position, while zonePosition is taken after it.
    lastPosition = position;
    ConsumeStamina();
    Move(GetSpeed(ball.GetWithPlayer() == this));
    zonePosition = position;
}

void Player::ConsumeStamina() {
    // The line is put together only when somebody wants it, as building strings for each player
    // and tick is costly.
    if (listener && listener->WantsLog()) {
        listener->OnLog(MatchLog::Action(*this));
    }
    // The cost is unsigned, so it becomes a double before the minus sign; negating it as uint32_t
    // would wrap round to a huge positive number.
    playerEnergy.UpdateStamina(-static_cast<double>(GetStaminaCost(action)));
    if (listener) {
        ReportAction();
    }
}

void Player::ReportAction() const {
    // Whoever lost a contest in this tick is already recovering from it.
    const bool hasWon = !IsRecover();
    switch (action) {
        case PlayerAction::TACKLE:
            // A tackle is reported whether won or lost, whereas a lost intercept or marking goes
            // unreported.
            listener->OnTackle(number, hasWon);
            break;
        case PlayerAction::INTERCEPT:
        case PlayerAction::MARKING:
            if (hasWon) {
                listener->OnIntercept(number);
            }
            break;
        case PlayerAction::RECEIVE_BALL:
            listener->OnReceivePass(number);
            break;
        case PlayerAction::PASSING:
            listener->OnPass(number);
            break;
        case PlayerAction::SHOOTING:
            listener->OnShot(number);
            break;
        default:
            break;
    }
}

void Player::Move(double speed) {
    if (MovesAlongDirection(action)) {
        if (!target) {
            throw std::logic_error("move direction undefined");
        }
        position += *target * speed;
    } else if (action == PlayerAction::WALK_TO || IsLunge(action)) {
        if (!target) {
            throw std::logic_error("move to undefined");
        }
        // A walker closer than one step lands exactly on the point instead of overshooting: at
        // speed 2, a squared distance of 3 is within 4. The equality also covers a cat with speed
        // 0 that stands on its target, so Unit gets no zero vector.
        if (IsLunge(action) || Distance2(position, *target, true) <= Squared(speed)) {
            position = *target;
        } else {
            position += Unit(*target - position) * speed;
        }
    }
}

}  // namespace qf
