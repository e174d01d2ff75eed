/// The fixed teams, seeds and belongings of the match that a new player is shown first.
#pragma once

#include <memory>
#include <string>

#include "data/store/team_build_data.h"
#include "data/store/user_data.h"
#include "match/report/match_report.h"

namespace qf {

/// Who the real player is.
struct DemoUserParam {
    int UserId = 0;
    std::string DisplayName;
    wire::UserBadge UserBadge;
};

namespace DemoSimulationConst {

inline constexpr uint32_t DEMO_SEED_1ST = 9;
inline constexpr uint32_t DEMO_SEED_2ND = 10;
inline constexpr uint32_t STADIUM = 1;

/// The statistics with which the first half starts, my team's first.
extern const TeamReports teamDemoReports;

/// What the player has during the demo.
extern const std::vector<wire::Item> items;
extern const std::vector<wire::Unique> uniqueItems;
extern const std::vector<wire::Cat> cats;

/// My team in the first half and in the second, and the opponent.
extern const TeamBuildData TEAM1;
extern const TeamBuildData TEAM1_2ND;
extern const TeamBuildData TEAM2;

/// A player state of its own at each call.
std::shared_ptr<UserData> GetDemoUserData(const Database& database, const DemoUserParam& param);

/// The report with which the first half starts.
std::string GetDemoMatchReport();

}  // namespace DemoSimulationConst
}  // namespace qf
