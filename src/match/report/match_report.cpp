/*
 * Counts events for two teams and carries the counts as text. A MatchReport starts from the text
 * it is given, its update methods raise counters through Count, and SerializeMatchReport writes
 * them out as two lists. Reading and writing both go by position, so the order of MatchReportKey
 * is part of the format.
 */
#include "match/report/match_report.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "engine/base/data_tree.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace qf {
namespace {

constexpr int64_t WHOLE = 100;

// Must keep the order of MatchReportKey, because PrintTeamReport pairs names and counters by
// index.
constexpr std::array COUNTER_NAMES{
    "Possession", "Shot", "Shot On Target", "Pass", "Pass Success", "Tackle", "Tackle Success", "Intercept",
};

TeamReport ReadTeamReport(const DataTree& list) {
    TeamReport report;
    for (size_t key = 0; key < report.counters.size(); ++key) {
        const int64_t count = list.Items().at(key).AsInt();
        // Checked before the cast, which would turn 2147483648 into -2147483648.
        if (!std::in_range<int32_t>(count)) {
            list.Reject("a counter is out of range");
        }
        report.counters[key] = static_cast<int32_t>(count);
    }
    return report;
}

}  // namespace

MatchReport::MatchReport(std::string_view text) {
    if (!text.empty()) {
        MatchReportUtils::TryLoadTeamReportRaw(text, teamReports);
    }
}

void MatchReport::UpdateTackle(int team, bool success) {
    Count(team, MatchReportKey::TACKLE);
    if (success) {
        Count(team, MatchReportKey::TACKLE_SUCCESS);
    }
}

void MatchReport::PrintTeamReport() const {
    Log::Info("Team 0 - Team 1");
    for (size_t key = 0; key < COUNTER_NAMES.size(); ++key) {
        Log::Info("{} {} {}", teamReports[0].counters[key], COUNTER_NAMES[key], teamReports[1].counters[key]);
    }
}

void MatchReport::Count(int team, MatchReportKey key) {
    int32_t& counter = teamReports.at(team)[key];
    // Stops at 2147483647, since going past it would be signed overflow.
    if (counter < std::numeric_limits<int32_t>::max()) {
        ++counter;
    }
}

std::string MatchReportUtils::SerializeMatchReport(const std::optional<TeamReports>& reports) {
    if (!reports) {
        return {};
    }
    const auto& [mine, theirs] = *reports;
    return fmt::format("[[{}], [{}]]\n", fmt::join(mine.counters, ", "), fmt::join(theirs.counters, ", "));
}

bool MatchReportUtils::TryLoadTeamReportRaw(std::string_view text, TeamReports& reports) {
    try {
        const DataTree teams = DataTree::Parse(text);
        if (teams.Items().size() != reports.size()) {
            teams.Reject("a report holds two teams");
        }
        // Both teams are read before `reports` is assigned, so a failure in the second never
        // leaves the first one loaded alone.
        reports = {ReadTeamReport(teams.Items()[0]), ReadTeamReport(teams.Items()[1])};
        return true;
    } catch (const std::exception&) {
        Log::Warning("Cannot load match report raw data. Set team report to default.");
        reports = {};
        return false;
    }
}

std::pair<int, int> MatchReportUtils::GetPossessionPercent(int team1, int team2) {
    const int64_t first = std::max(team1, 0);
    // Summed in 64 bits, where two large counts cannot overflow. Negative counts are taken as 0,
    // and two zeros give 50 and 50.
    const int64_t sum = first + std::max(team2, 0);
    // Rounding the first share half up gives the spare point to the larger remainder, and a tie to team 1.
    const int64_t share = sum > 0 ? (first * WHOLE * 2 + sum) / (sum * 2) : WHOLE / 2;
    // The second share is what the first leaves over: 1 and 2 give 33 and 67, and 1 and 7 give 13
    // and 87.
    return {static_cast<int>(share), static_cast<int>(WHOLE - share)};
}

int MatchReportUtils::GetPercent(int count, int max) {
    // The division drops the fraction, so 2 of 3 is 66. A max of 0 or less gives 0.
    const int64_t percent = max > 0 ? count * WHOLE / max : 0;
    return ToInt(static_cast<double>(percent));
}

}  // namespace qf
