/// The statistics of a match, and the text in which they travel between halves and to the server.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qf {

enum class MatchReportKey {
    POSSESSION_TICK,
    SHOT,
    SHOT_ON_TARGET,
    PASS,
    PASS_SUCCESS,
    TACKLE,
    TACKLE_SUCCESS,
    INTERCEPT,
    MAX,
};

struct TeamReport {
    std::array<int32_t, static_cast<size_t>(MatchReportKey::MAX)> counters{};

    int32_t& operator[](MatchReportKey key) { return counters.at(static_cast<size_t>(key)); }
    int32_t operator[](MatchReportKey key) const { return counters.at(static_cast<size_t>(key)); }
    bool operator==(const TeamReport&) const = default;
};

/// My team, then the opponent, whatever the half.
using TeamReports = std::array<TeamReport, 2>;

class MatchReport {
public:
    /// Goes on from the counts in `text`; from zero when that is empty.
    explicit MatchReport(std::string_view text = {});

    void UpdatePossessionTick(int team) { Count(team, MatchReportKey::POSSESSION_TICK); }
    void UpdateShot(int team) { Count(team, MatchReportKey::SHOT); }
    void UpdateShotOnTarget(int team) { Count(team, MatchReportKey::SHOT_ON_TARGET); }
    void UpdatePass(int team) { Count(team, MatchReportKey::PASS); }
    void UpdatePassSuccess(int team) { Count(team, MatchReportKey::PASS_SUCCESS); }
    void UpdateIntercept(int team) { Count(team, MatchReportKey::INTERCEPT); }
    void UpdateTackle(int team, bool success);

    const TeamReports& GetTeamReport() const { return teamReports; }
    void PrintTeamReport() const;

private:
    void Count(int team, MatchReportKey key);

    TeamReports teamReports{};
};

namespace MatchReportUtils {

std::string SerializeMatchReport(const std::optional<TeamReports>& reports);

/// For a text that is no report: warns, gives zeros and returns false.
bool TryLoadTeamReportRaw(std::string_view text, TeamReports& reports);

/// The two always add up to 100.
std::pair<int, int> GetPossessionPercent(int team1, int team2);
int GetPercent(int count, int max);

}  // namespace MatchReportUtils
}  // namespace qf
