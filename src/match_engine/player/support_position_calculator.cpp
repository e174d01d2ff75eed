/*
 * Scores a grid of spots around one player and keeps the best as the place from which to offer a
 * pass. A search draws one percentage to choose the preferred final-third area, drops spots
 * outside the player's attack area or range, and adds up five terms for each one left; a sort then
 * puts the winner in front. Parameters go in through the setter, because the grid's start offsets
 * are derived from them.
 */
#include "match_engine/player/support_position_calculator.h"

#include <cmath>

#include "match_engine/ball.h"
#include "match_engine/field_status.h"
#include "match_engine/list_sort.h"
#include "match_engine/player/player.h"
#include "match_engine/player/player_utils.h"

namespace qf {

SupportPositionCalculator::SupportPositionCalculator(const Qen::Team& team, const Player& player,
                                                     const SupportPositionParams& supportParams)
    : player(player), team(team), optimalDistance2(Squared(team.inPossession.optimal_dist)) {
    SetSupportParams(supportParams);
}

void SupportPositionCalculator::SetSupportParams(const SupportPositionParams& params) {
    supportParams = params;
    // Half of the gaps, rounded down.
    startPaddingX = params.space * ((params.col - 1) / 2);  // NOLINT(bugprone-integer-division)
    // With a space of 10, five rows reach 20 to either side of the player, but four reach 10
    // before and 20 past him, since (4 - 1) / 2 gives 1.
    startPaddingY = params.space * ((params.row - 1) / 2);  // NOLINT(bugprone-integer-division)
    candidates.reserve(size_t{params.row} * params.col);
}

void SupportPositionCalculator::Update(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info) {
    // A free ball still leads to a search. On this return the last best spot stays and no number
    // is drawn.
    if (info.ballWithTeam == &opponent) {
        return;
    }

    const Vector3 goal = PlayerUtils::GetGoalPosition(team);
    // Drawn before the loop, so that all spots are judged against one area and the number of draws
    // doesn't depend on the grid.
    const FinalThirdArea area = player.GetPreferences().GetFinalThird(info.random.RandomPercent());
    candidates.clear();
    for (uint32_t row = 0; row < supportParams.row; ++row) {
        for (uint32_t column = 0; column < supportParams.col; ++column) {
            const Vector3 spot = GetGridSpot(row, column);
            if (IsCandidate(spot)) {
                candidates.push_back(
                    {spot, Distance2(goal, spot), CalculateSupportScorePos(ball, spot, opponent, area)});
            }
        }
    }

    // The comparison is also true for two equal entries, which std::sort forbids, so it can't be
    // handed to that as it stands.
    Utils::Sort(candidates, [](const ScoreEntry& a, const ScoreEntry& b) {
        return a.score != b.score ? a.score < b.score : a.dist >= b.dist;
    });
    bestPos = candidates.empty() ? std::nullopt : std::optional(candidates.front().pos);
}

Vector3 SupportPositionCalculator::GetGridSpot(uint32_t row, uint32_t column) const {
    // The offset is mirrored along with the steps. For a player at x = 30 with five columns, a
    // space of 10 and xMultiply -1, the base is 30 + 20 = 50, and the columns run down from 50 to
    // 10.
    const double baseX = player.GetPosition().x - startPaddingX * team.xMultiply;
    const double baseY = player.GetPosition().y - startPaddingY * team.yMultiply;
    return {baseX + column * supportParams.space * team.xMultiply,
            baseY + row * supportParams.space * team.yMultiply, 0};
}

bool SupportPositionCalculator::IsCandidate(const Vector3& spot) const {
    // The range cuts the grid's corners to a circle: with an optimal distance of 50, a spot 30
    // across and 40 along just stays in (2500 <= 2500).
    return player.GetAttackArea().Contains(spot.x * team.xMultiply, team.Depth(spot)) &&
           Distance2(spot, player.GetPosition()) <= optimalDistance2;
}

double SupportPositionCalculator::CalculateSupportScorePos(const Ball& ball, const Vector3& pos,
                                                           const Qen::Team& opposite,
                                                           FinalThirdArea finalThird) const {
    double score = CheckEasyPass(pos, opposite) ? supportParams.easy_pass + 1 : 1;
    score += CalculateWidthScore(pos);
    score += CalculateAreaScore(pos, finalThird);
    score += CalculateTargetPosition(pos);
    score += CalculateOptimalDistanceScore(ball, pos);
    return score;
}

bool SupportPositionCalculator::CheckEasyPass(const Vector3& target, const Qen::Team& opponent) const {
    return PlayerUtils::IsLaneFree(opponent, player.GetPosition(), target, Qen::Const::INTERCEPT_RANGE);
}

// The next three terms are lopsided. Straightening one would change the match that a seed gives.

double SupportPositionCalculator::CalculateWidthScore(const Vector3& target) const {
    // The second test is on y, not x.
    if (target.x < -Qen::Const::HALFSPACE_MAX_X || target.y > Qen::Const::HALFSPACE_MAX_X) {
        return (target.x > 0 ? 1 : -1) * supportParams.stay_wider * team.xMultiply;
    }
    return 0;
}

double SupportPositionCalculator::CalculateAreaScore(const Vector3& target, FinalThirdArea finalThird) const {
    // This is the final third at the team's own end.
    const bool isPreferred =
        PlayerUtils::IsInFinalThird(target, team.yMultiply) &&
        PlayerUtils::IsPositionInFinalThirdArea(target, team.xMultiply, team.yMultiply, finalThird);
    return isPreferred ? supportParams.final_third : 0;
}

double SupportPositionCalculator::CalculateTargetPosition(const Vector3& target) const {
    // Unlike the test for candidates, x is not mirrored, and back and front change places.
    const PlayerArea& area = player.GetAttackArea();
    const double depth = team.Depth(target);
    const bool isInside =
        area.left <= target.x && target.x <= area.right && area.back <= depth && depth <= area.front;
    // Being outside costs as much as being inside earns, so a role_space of 2 sets two spots 4
    // apart.
    return isInside ? supportParams.role_space : -supportParams.role_space;
}

double SupportPositionCalculator::CalculateOptimalDistanceScore(const Ball& ball,
                                                                const Vector3& target) const {
    if (!ball.GetWithPlayer()) {
        return 0;
    }
    const double distance2 = Distance2(target, ball.GetPosition());
    if (distance2 > optimalDistance2) {
        return 0;
    }
    // Grows with the square of the distance, from nothing at the ball to the full weight at the
    // optimal distance. With an optimum of 100, a spot 50 away gets 1 - 7500 / 10000 = 0.25 of it;
    // past 100 the test above gives 0.
    return (1 - std::abs(optimalDistance2 - distance2) / optimalDistance2) * supportParams.dist_multiply;
}

}  // namespace qf
