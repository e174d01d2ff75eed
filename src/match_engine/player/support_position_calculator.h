#pragma once

#include <optional>
#include <vector>

#include "match_engine/enums.h"
#include "match_engine/team_data.h"
#include "match_engine/vector3.h"

namespace qf {

class Ball;
class Player;
struct FieldStatus;

namespace Qen {
struct Team;
}

/// Finds, on a grid around an attacking player, the best spot from which to offer itself for a pass.
class SupportPositionCalculator {
public:
    /// The team and the player must outlive the calculator.
    SupportPositionCalculator(const Qen::Team& team, const Player& player,
                              const SupportPositionParams& supportParams);

    void SetSupportParams(const SupportPositionParams& params);

    /// Searches again, at the cost of one random draw, unless the opponents hold the ball.
    void Update(const Ball& ball, const Qen::Team& opponent, const FieldStatus& info);

    /// None before the first search, after `Reset`, or when no spot lay in the player's area.
    const std::optional<Vector3>& GetBestSupportPosition() const { return bestPos; }
    void Reset() { bestPos.reset(); }

    double CalculateSupportScorePos(const Ball& ball, const Vector3& pos, const Qen::Team& opposite,
                                    FinalThirdArea finalThird) const;

private:
    struct ScoreEntry {
        Vector3 pos;
        double dist = 0;  ///< Squared, from the attacked goal.
        double score = 0;
    };

    Vector3 GetGridSpot(uint32_t row, uint32_t column) const;
    bool IsCandidate(const Vector3& spot) const;
    bool CheckEasyPass(const Vector3& target, const Qen::Team& opponent) const;
    double CalculateWidthScore(const Vector3& target) const;
    double CalculateAreaScore(const Vector3& target, FinalThirdArea finalThird) const;
    double CalculateTargetPosition(const Vector3& target) const;
    double CalculateOptimalDistanceScore(const Ball& ball, const Vector3& target) const;

    SupportPositionParams supportParams;
    const Player& player;
    const Qen::Team& team;
    const double optimalDistance2;  ///< That of the plan the half began with; plan changes leave it.
    std::optional<Vector3> bestPos;
    double startPaddingX = 0;
    double startPaddingY = 0;
    std::vector<ScoreEntry> candidates;  ///< Kept between searches for its storage.
};

}  // namespace qf
