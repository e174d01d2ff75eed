// Whatever report a half's result carries, it reads as two teams' counts or as zeros.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "match/report/match_report.h"

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// What was read survives being written and read again, and the shares drawn from it stay between 0 and 100.
void CheckRead(const qf::TeamReports& reports) {
    using namespace qf;
    TeamReports again;
    Require(MatchReportUtils::TryLoadTeamReportRaw(MatchReportUtils::SerializeMatchReport(reports), again));
    Require(again == reports);

    const auto [mine, theirs] = MatchReportUtils::GetPossessionPercent(
        reports[0][MatchReportKey::POSSESSION_TICK], reports[1][MatchReportKey::POSSESSION_TICK]);
    Require(mine >= 0 && theirs >= 0 && mine + theirs == 100);
    for (const TeamReport& team : reports) {
        const int shots = team[MatchReportKey::SHOT];
        const int onTarget = team[MatchReportKey::SHOT_ON_TARGET];
        if (onTarget >= 0 && onTarget <= shots) {
            const int percent = MatchReportUtils::GetPercent(onTarget, shots);
            Require(percent >= 0 && percent <= 100);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf;
    TeamReports reports;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (MatchReportUtils::TryLoadTeamReportRaw(text, reports)) {
        CheckRead(reports);
    } else {
        Require(reports == TeamReports{});
    }

    // The same bytes as counts: any two teams' counts are a report that reads back as it was written.
    static_assert(std::is_trivially_copyable_v<TeamReports>);
    TeamReports counts;
    if (size >= sizeof(counts)) {
        std::memcpy(&counts, data, sizeof(counts));
        CheckRead(counts);
    }
    return 0;
}
