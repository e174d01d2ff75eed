/*
 * Maps percentages to choices, either against a scaled threshold or by walking through the shares
 * of a list of weights.
 */
#include "match_engine/player/player_preference.h"

#include <numeric>

namespace qf {

// A pass_risk of 50 gives 50 * 80 / 100 = 40, so draws of 41 to 99 are true.
bool PlayerPreference::CheckPassRisk(int percent) const {
    return preferences.pass_risk * MAX_PASS_RISK / 100 < percent;
}

FinalThirdArea PlayerPreference::GetFinalThird(int percent) const {
    return static_cast<FinalThirdArea>(PickIndexFromWeights(preferences.final_third, percent));
}

FieldSide PlayerPreference::GetPassSide(int percent) const {
    return static_cast<FieldSide>(PickIndexFromWeights(preferences.pass_side, percent));
}

int PlayerPreference::PickIndexFromWeights(std::span<const double> weights, double percent) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (size_t i = 0; i < weights.size(); ++i) {
        // With a total of 0 the share is NaN, and nothing is below it.
        const double share = weights[i] * 100 / total;
        if (percent < share) {
            return static_cast<int>(i);
        }
        // Weights 1, 1, 2 have shares 25, 25, 50: a percent of 60 drops to 35, then 10, and picks
        // index 2.
        percent -= share;
    }
    return -1;
}

}  // namespace qf
