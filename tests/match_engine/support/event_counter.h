/*
 * Adds up what a match reports to its listener, so that tests can check the totals and
 * HashRandomHalf can fold them into its hash.
 */
#pragma once

#include <string>
#include <vector>

#include "match_engine/listeners.h"

namespace qf {

/// Counts a match's events, those of both teams together.
struct EventCounter final : SoccerListener {
    int passes = 0;
    int receptions = 0;
    int shots = 0;
    int shotsOnTarget = 0;
    int tackles = 0;
    int tacklesWon = 0;
    int interceptions = 0;
    int possessionOfTeam1 = 0;
    // Set this to make WantsLog ask for log lines; OnLog keeps whatever it is given either way.
    bool keepsLog = false;
    std::vector<std::string> log;

    void OnPlayerPass(int, int) override { ++passes; }
    void OnPlayerReceivePass(int, int) override { ++receptions; }
    void OnPlayerShot(int, int) override { ++shots; }
    void OnPlayerIntercept(int, int) override { ++interceptions; }
    void OnShotOnTarget(int) override { ++shotsOnTarget; }
    // Adding the team's index counts the updates for team 1 alone, since team 0 adds nothing.
    void OnUpdatePossession(int team) override { possessionOfTeam1 += team; }
    void OnLog(const std::string& line) override { log.push_back(line); }
    bool WantsLog() const override { return keepsLog; }

    void OnPlayerTackle(int, int, bool success) override {
        ++tackles;
        tacklesWon += success ? 1 : 0;
    }
};

}  // namespace qf
