// Chasing, marking, holding the line and keeping goal. None of it draws a random number.

#include <algorithm>
#include <stdexcept>

#include "match_engine/ball.h"
#include "match_engine/geometry.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf {
namespace {

/// The last line never drops closer than this to its own goal line.
constexpr double LAST_LINE_MARGIN = 50;

/// The field player nearest to the ball, from behind it if there is one.
const Player* FindFirstDefender(const FieldStatus& info) {
    // The second list is used only when the first holds no field player. Keepers are skipped in
    // both, so they never leave goal to chase.
    for (const PlayerList* players : {&info.sortByDistanceToFaceBall, &info.sortByDistanceToBall}) {
        for (const Player* player : *players) {
            if (player->GetRole() != Role::GK) {
                return player;
            }
        }
    }
    throw std::logic_error("No one ready to be first defender");
}

}  // namespace

void Player::DefensePlayDecision(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    // The intent can still be to defend while the team has the ball; the player then gets no new
    // movement and keeps its mark.
    if (info.ballWithTeam == &team) {
        return;
    }
    if (IsNeedChasePlayer(ball, info)) {
        // The tackle in `GetFieldPlayerDefenseTakenBallData` needs the holder as `markPlayer`.
        // `CanTakenBall` has already run in this tick, so the mark counts from the next one.
        markPlayer = ball.GetWithPlayer();
        FollowBall(ball);
    } else {
        ZonalDefense(ball, opponent);
    }
}

bool Player::IsNeedChasePlayer(const Ball& ball, const FieldStatus& info) const {
    const Player* holder = ball.GetWithPlayer();
    // `FindFirstDefender` runs before the holder is checked, so it throws without a field player
    // in the lists even when the ball is free. A keeper with the ball is never chased.
    return FindFirstDefender(info) == this && holder && holder->role != Role::GK;
}

void Player::ZonalDefense(const Ball& ball, const Qen::Team& opponent) {
    if (lineUnit == LineUnit::NONE) {
        WalkTo(origin);
        return;
    }

    markPlayer = FindPlayerToMark(ball, opponent);
    if (!markPlayer) {
        WalkTo(GetLineSlot(ball));
        return;
    }

    Vector3 spot = markPlayer->position;
    // With a pass on its way to the mark, the defender closes right in; otherwise it stands off by
    // `coverRange`, the same distance that a marking bid allows.
    if (!ball.IsPassToPlayer(markPlayer)) {
        spot += Unit(PlayerUtils::GetGoalPosition(opponent) - spot) * playerParams.coverRange;
    }
    WalkTo(spot);
}

Player* Player::FindPlayerToMark(const Ball& ball, const Qen::Team& opponent) const {
    for (Player* candidate :
         PlayerUtils::FindPlayerInRange(opponent, position, playerParams.chaseRange, ball.GetWithPlayer())) {
        // The area's x limits are not mirrored for team 1.
        const double depth = team.Depth(candidate->position);
        // Only opponents in the team's own half and inside the defense area qualify, and the first
        // one to pass every test is taken, so the order of the candidates decides.
        if (depth >= 0 && defenseArea.Contains(candidate->position.x, depth) &&
            !IsMarkedByTeamMate(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

bool Player::IsMarkedByTeamMate(const Player& opponent) const {
    return std::any_of(team.player.begin(), team.player.end(), [&](const Player* mate) {
        // A recovering team-mate's mark is up for grabs, and the player's own earlier mark doesn't
        // block it from choosing the same opponent again.
        return mate != this && !mate->IsRecover() && mate->markPlayer == &opponent;
    });
}

Vector3 Player::GetLineSlot(const Ball& ball) const {
    const LineUnitPlayer& line = team.linePlayer[static_cast<size_t>(lineUnit)];
    const auto self = std::find(line.player.begin(), line.player.end(), this);
    if (self == line.player.end()) {
        return origin;
    }

    // The division rounds down, so a line of two or four stands off centre, towards the team's right.
    const OutPossession& shape = team.outPossession;
    const int index = static_cast<int>(self - line.player.begin());
    // In a line of four the centre index is 1, so the slots are -1, 0, 1 and 2 times
    // `def_x_space`.
    const int centreIndex = (static_cast<int>(line.player.size()) - 1) / 2;
    const int x = (index - centreIndex) * shape.def_x_space;

    const int lineOffset = line.order * shape.def_vertical_gap;
    const int blockLength = (static_cast<int>(team.teamUnit.size()) - 1) * shape.def_vertical_gap;
    const double deepest = Qen::Const::FIELD_HALF_HEIGHT - blockLength - LAST_LINE_MARGIN + lineOffset;
    const double highest = shape.def_start_y + lineOffset;
    // The block follows the ball's depth between two limits, and `deepest` wins if they cross.
    // `lineOffset` is in all three terms, so the lines keep their gaps even at a limit. With three
    // units and a gap of 60, the line of order 2 stops 50 short of the goal line and the line of
    // order 0 stops 170 short.
    const double depth = std::min(deepest, std::max(highest, team.Depth(ball.GetPosition()) + lineOffset));
    return {static_cast<double>(x * team.xMultiply), depth * team.yMultiply, 0};
}

void Player::GoalKeeperDecide(const Ball& ball, const FieldStatus& info) {
    if (team.intent == Intent::DEFEND) {
        GoalKeeperDefense(ball, info);
    } else if (!ComeToReceiveBall(ball) && !HasReached(origin)) {
        WalkTo(origin);
    }
}

void Player::GoalKeeperDefense(const Ball& ball, const FieldStatus& info) {
    if (info.ballWithTeam == &team) {
        return;
    }
    if (team.Depth(ball.GetPosition()) >= Qen::Const::FINAL_THIRD_Y) {
        const double post = team.goal->Width() / 2;
        // The keeper shadows the ball but stays between the posts: with a goal 100 wide, a ball at
        // x = 80 puts it at 50.
        WalkTo({Utils::Clamp(ball.GetPosition().x, -post, post), origin.y, 0});
    } else {
        WalkTo(origin);
    }
}

}  // namespace qf
