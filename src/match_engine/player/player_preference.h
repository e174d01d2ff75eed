#pragma once

#include <span>
#include <utility>

#include "match_engine/enums.h"
#include "match_engine/team_data.h"

namespace qf {

/// Turns a drawn percentage, 0 to 99, into the choice that a player's preferences make of it.
class PlayerPreference {
public:
    static constexpr double MAX_PASS_RISK = 80;

    explicit PlayerPreference(Preferences preferences) : preferences(std::move(preferences)) {}

    void SetPreference(const Preferences& newPreferences) { preferences = newPreferences; }

    double GetDribbling() const { return preferences.prefer_dribble; }
    double GetShootDistance() const { return preferences.shoot_distance; }

    /// True for a pass to the foremost team-mate. A higher `pass_risk` makes that rarer.
    bool CheckPassRisk(int percent) const;
    FinalThirdArea GetFinalThird(int percent) const;
    FieldSide GetPassSide(int percent) const;

    /// -1 when there is no weight, or all are 0.
    static int PickIndexFromWeights(std::span<const double> weights, double percent);

private:
    Preferences preferences;
};

}  // namespace qf
