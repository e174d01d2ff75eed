// Whom the ball holder passes to, and where it aims.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "match_engine/ball.h"
#include "match_engine/list_sort.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_sorts.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

/// How many opponents may crowd the receiver of a forward pass.
constexpr uint32_t FORWARD_PASS_FILTER_NUMBER = 2;

/// An opponent this close to the line of a pass rules its receiver out.
constexpr double PASS_LANE_RANGE = 10;

// Every 5 points of passing take one unit off the radius of a pass's error.
constexpr double PASSING_PER_ERROR_UNIT = 5;

/// The team-mates who are not recovering, each list most advanced first.
struct TeamMates {
    PlayerList ahead;
    PlayerList behind;
};

// Finds the passer in the forward order and cuts the list there, leaving the passer out of both
// halves. A recovering passer isn't among the ready players, so the search fails and this throws
// with `failure` as its message.
TeamMates SplitTeamAround(const Player& passer, const char* failure) {
    const PlayerList all = Utils::SortPlayerByForwardPosition(
        Utils::FindReadyPlayers(passer.GetTeam(), nullptr), passer.GetTeam());
    const auto self = std::find(all.begin(), all.end(), &passer);
    if (self == all.end()) {
        throw std::logic_error(failure);
    }
    TeamMates mates;
    mates.ahead.Append(std::span(all.begin(), self));
    mates.behind.Append(std::span(self + 1, all.end()));
    return mates;
}

}  // namespace

void Player::PassBall(Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    // Both percentages are drawn on each call, risk before side. Swapping or skipping a draw would
    // shift all later ones and change the match that a seed gives.
    const bool isForward = preferences.CheckPassRisk(info.random.RandomPercent());
    const FieldSide side = preferences.GetPassSide(info.random.RandomPercent());
    const PassFilter filter{
        .sort = isForward ? "frontmost" : std::string_view(playerParams.passBallSortBy),
        .side = side,
        .filterNumber = isForward ? FORWARD_PASS_FILTER_NUMBER : playerParams.passBallFilterNumber,
        .minDistance = playerParams.passBallMinDistance,
        .maxDistance = playerParams.passBallMaxDistance,
    };
    PassToSomeone(ball, opponent, info, filter);
}

// Takes the first candidate, in the filter's order, that is open. When none is, the first
// candidate gets the ball anyway, even out of range or marked. Without candidates the holder keeps
// the ball and walks forward.
void Player::PassToSomeone(Ball& ball, const Qen::Team& opponent, const FieldStatus& info,
                           const PassFilter& filter) {
    const PlayerList candidates = SortBy(filter, ball, opponent, info);
    if (candidates.empty()) {
        Walk(GetForward());
        return;
    }

    // Both distance limits are inclusive and compared as squares. With a filterNumber of 2, two
    // opponents near the mate are accepted and three rule it out. The cheap checks come first, as
    // the crowd and the lane go through the whole opposing team.
    const auto isOpen = [&](const Player* mate) {
        const double distance2 = Distance2(mate->position, position);
        if (distance2 < Squared(filter.minDistance) || distance2 > Squared(filter.maxDistance) ||
            mate->IsRecover()) {
            return false;
        }
        const PlayerList crowd = PlayerUtils::FindPlayerInRange(opponent, mate->position,
                                                                playerParams.passBallFilterRange, nullptr);
        return crowd.size() <= filter.filterNumber &&
               PlayerUtils::IsLaneFree(opponent, position, mate->position, PASS_LANE_RANGE);
    };
    const auto open = std::find_if(candidates.begin(), candidates.end(), isOpen);
    PassTo(ball, open != candidates.end() ? **open : *candidates.front(), info);
}

void Player::PassTo(Ball& ball, Player& receiver, const FieldStatus& info) {
    action = Qen::PlayerAction::PASSING;

    // A passing value of 50 takes 10 units off the maximum radius. Once the radius is down to 0,
    // MIN_PASS_ERR_RADIUS still remains as the error.
    const double radius = std::max(0.0, MAX_PASS_ERR_RADIUS - GetPassing() / PASSING_PER_ERROR_UNIT);
    const double errorDistance = radius * info.random.Random() + MIN_PASS_ERR_RADIUS;
    const double errorAngle = info.random.Random() * 360;
    Vector3 aim = PlayerUtils::GetPointInCircleLine2D(receiver.position, errorDistance, errorAngle);

    // Leads a moving receiver by the whole ticks of a flight to the spot aimed at so far. With
    // direction (0, 1), speed 2 and a time of 7.6, the aim moves 7 * 2 = 14 units up. A receiver
    // without a direction gets no lead.
    if (const std::optional<Vector3> direction = receiver.GetDirection()) {
        const double flightTicks = std::floor(ball.CalculateKickTo(aim.x, aim.y, KICK_ANGEL).time);
        aim += *direction * receiver.GetSpeed(false) * flightTicks;
    }

    ball.KickTo(aim.x, aim.y, KICK_ANGEL);
    ball.SetPassToPlayer(&receiver);
    info.isSomeonePassBall = true;
}

// The side matters only to the two "front" orders. "frontmost", which PassBall sets for a forward
// pass, has no branch of its own and ends at the last return.
PlayerList Player::SortBy(const PassFilter& filter, const Ball& ball, const Qen::Team& opponent,
                          const FieldStatus& info) const {
    if (filter.sort == "nextfront") {
        return SortByNextFront(filter.side);
    }
    if (filter.sort == "nearestfront") {
        return SortByNearestFront(ball, filter.side);
    }
    if (filter.sort == "nearest") {
        return info.sortByDistanceToBall;
    }
    if (filter.sort == "preferzone") {
        return SortByZone(opponent);
    }
    return info.sortByForward;
}

// With a forward order of A, B, passer, C, the mates ahead turn round to B, A, and C follows: B,
// A, C. Mates on the wanted side then move up, but only among those ahead.
PlayerList Player::SortByNextFront(FieldSide side) const {
    TeamMates mates = SplitTeamAround(*this, "Bad state next front");
    std::reverse(mates.ahead.begin(), mates.ahead.end());
    PlayerList sorted = Utils::SortPlayerBySide(mates.ahead, side, team.xMultiply);
    sorted.Append(mates.behind);
    return sorted;
}

// Distance is sorted before side, so that each side group stays nearest first. Those behind are
// ordered by distance alone.
PlayerList Player::SortByNearestFront(const Ball& ball, FieldSide side) const {
    const TeamMates mates = SplitTeamAround(*this, "Bad state nearest front");
    PlayerList sorted =
        Utils::SortPlayerBySide(Utils::SortPlayerByDistanceToBall(mates.ahead, ball), side, team.xMultiply);
    sorted.Append(Utils::SortPlayerByDistanceToBall(mates.behind, ball));
    return sorted;
}

PlayerList Player::SortByZone(const Qen::Team& opponent) const {
    const std::vector<uint32_t>& preferred = playerParams.passBallPreferZone;
    FixedList<ZoneInfo, Qen::Const::MAX_ZONE> zones;
    for (const ZoneInfo& info : Utils::FindZoneInfo(team, opponent)) {
        // FindZoneInfo counts in team 0's numbering, so for team 1 zone 1 becomes 18 before it is
        // looked up.
        const uint32_t ownNumber = team.team == 0 ? info.zone : PlayerUtils::MirrorZone(info.zone);
        if (std::find(preferred.begin(), preferred.end(), ownNumber) != preferred.end()) {
            zones.push_back(info);
        }
    }
    // True puts `a` behind `b`, so the smallest surplus comes first: a zone with 1 opponent and 2
    // own players (-1) precedes one with 3 against 1 (2).
    Utils::Sort(zones, [](const ZoneInfo& a, const ZoneInfo& b) {
        return a.OpponentSurplus() >= b.OpponentSurplus();
    });

    PlayerList inZones;
    for (const ZoneInfo& info : zones) {
        inZones.Append(info.myPlayer);
    }
    // The zone lists can hold the passer too. Dropping it here makes `sorted` shorter than
    // `inZones` exactly when it stood in a preferred zone, which the size check below relies on.
    const auto isTeamMate = [this](const Player* player) { return player != this; };
    PlayerList sorted = inZones.Filter(isTeamMate);

    // Only a passer who stands in a preferred zone itself falls back on the rest of the team.
    if (sorted.size() < inZones.size()) {
        sorted.Append(team.player.Filter([&](Player* player) { return !inZones.Contains(player); }));
    }
    return sorted;
}

}  // namespace qf
