/// Counts the match engine's events into the report, whose first team is mine in either half.
#pragma once

#include "engine/base/log.h"
#include "match/report/match_report.h"
#include "match_engine/listeners.h"

namespace qf {

// The engine's callbacks carry its own team number, and Side turns that into the report's index
// before anything is counted.
class MatchStatistics final : public SoccerListener {
public:
    MatchStatistics(std::string_view reportSoFar, int myEngineTeam, bool isDebug)
        : report(reportSoFar), myEngineTeam(myEngineTeam), isDebug(isDebug) {}

    const MatchReport& Report() const { return report; }

    void OnPlayerPass(int team, int) override { report.UpdatePass(Side(team)); }
    void OnPlayerReceivePass(int team, int) override { report.UpdatePassSuccess(Side(team)); }
    void OnPlayerShot(int team, int) override { report.UpdateShot(Side(team)); }
    // An attempt is counted whether or not it succeeds; a success raises a second counter as well.
    void OnPlayerTackle(int team, int, bool success) override { report.UpdateTackle(Side(team), success); }
    void OnPlayerIntercept(int team, int) override { report.UpdateIntercept(Side(team)); }
    void OnShotOnTarget(int team) override { report.UpdateShotOnTarget(Side(team)); }
    void OnUpdatePossession(int team) override { report.UpdatePossessionTick(Side(team)); }
    void OnLog(const std::string& log) override { Log::Info("{}", log); }
    bool WantsLog() const override { return isDebug; }

private:
    // In the second half myEngineTeam is 1, so the engine's team 1 is counted at index 0 and its
    // team 0 at index 1. Any number other than mine counts for the opponent.
    int Side(int engineTeam) const { return engineTeam == myEngineTeam ? 0 : 1; }

    MatchReport report;
    int myEngineTeam;
    bool isDebug;
};

}  // namespace qf
