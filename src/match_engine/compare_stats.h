/*
 * Turns player stats into success percentages that a caller can compare with a random draw.
 * Contests between two players go through `DuelRate`, where the stat difference shifts a base
 * rate; skills judged alone go through `SkillRate`, which scales linearly up to a full stat. Both
 * clamp last, so extreme stats cannot push a result past its limits. Everything is a pure
 * constexpr function without state, so calls may come in any order.
 */
#pragma once

#include <cstddef>

#include "match_engine/const.h"
#include "match_engine/geometry.h"

/// The chance, in percent, that a player wins each kind of contest.
namespace qf::CompareStats {

inline constexpr double BASE_HANDLING_SUCCESS_RATE = 60;
inline constexpr double BASE_FIRST_TOUCH_SUCCESS = 45;
inline constexpr double BASE_SAVING_RATE = 60;
inline constexpr double BASE_TACKLE_RATE = 50;
inline constexpr double BASE_MARKING_RATE = 50;
inline constexpr double BASE_INTERCEPTION_RATE = 50;
inline constexpr double BASE_SHOOT_COMPOSURE = 30;
inline constexpr double BASE_DECIDE_DRIBBLE = 20;
inline constexpr double MAX_DECIDE_DRIBBLE = 80;
inline constexpr double MIN_CHALLENGE_RATE = 5;
inline constexpr double MAX_CHALLENGE_RATE = 95;
inline constexpr double REDUCE_DRIBBLE_DECIDE = 10;

/// One stat against another: each point of difference is one percent.
constexpr double DuelRate(double playerRate, double oppRate, double baseRate) {
    // Even the weaker side keeps 5 percent and the stronger never passes 95. With base 50, 200
    // against 120 gives 130, cut to 95; 100 against 130 gives 20.
    return Utils::Clamp(playerRate - oppRate + baseRate, MIN_CHALLENGE_RATE, MAX_CHALLENGE_RATE);
}

/// One stat alone: from `baseRate` at 0 up to `maxRate` at `fullStat`.
constexpr double SkillRate(double playerRate, double fullStat, double baseRate, double maxRate,
                           double penalty = 0) {
    // The penalty comes off before the clamp, so it can never take the rate below `baseRate`, and
    // a stat above `fullStat` absorbs part of it.
    return Utils::Clamp(playerRate / fullStat * (maxRate - baseRate) + baseRate - penalty, baseRate, maxRate);
}

constexpr double CalculateFirstTouchSuccessRate(double playerRate) {
    return SkillRate(playerRate, Qen::Const::SOFT_CAP_STATS, BASE_FIRST_TOUCH_SUCCESS, MAX_CHALLENGE_RATE);
}

constexpr double CalculateHandlingSuccessRate(double savingRate, double oppRate) {
    return DuelRate(savingRate, oppRate, BASE_HANDLING_SUCCESS_RATE);
}

constexpr double CalculateInterceptSuccessRate(double playerRate, double oppRate) {
    return DuelRate(playerRate, oppRate, BASE_INTERCEPTION_RATE);
}

constexpr double CalculateMarkingSuccessRate(double playerRate, double oppRate) {
    return DuelRate(playerRate, oppRate, BASE_MARKING_RATE);
}

constexpr double CalculateTacklingSuccessRate(double playerRate, double oppRate) {
    return DuelRate(playerRate, oppRate, BASE_TACKLE_RATE);
}

constexpr double CalculateSavingSuccessRate(double playerRate, double oppRate) {
    return DuelRate(playerRate, oppRate, BASE_SAVING_RATE);
}

constexpr double CalculateShootComposureSuccessRate(double playerRate) {
    return SkillRate(playerRate, Qen::Const::COMPOSURE_MAX, BASE_SHOOT_COMPOSURE, MAX_CHALLENGE_RATE);
}

constexpr double CalculateDecideDribble(double playerRate, size_t opponentCount) {
    // A stat of 50 gives 50 / 100 * 60 + 20 = 50 percent. Two opponents lower it to 30, three to
    // 20, and further ones change nothing because 20 is the floor.
    return SkillRate(playerRate, Qen::Const::DRIBBLING_MAX, BASE_DECIDE_DRIBBLE, MAX_DECIDE_DRIBBLE,
                     REDUCE_DRIBBLE_DECIDE * static_cast<double>(opponentCount));
}

}  // namespace qf::CompareStats
