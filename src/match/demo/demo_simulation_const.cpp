#include "match/demo/demo_simulation_const.h"

#include "match/report/match_report.h"

namespace qf::DemoSimulationConst {
namespace {

struct DemoCat {
    const char* name;
    int shape;
};

constexpr DemoCat MAX{"Max", 102};
constexpr DemoCat MOLLY{"Molly", 107};
constexpr DemoCat JUZI{"Juzi", 104};
constexpr DemoCat MEI{"Mei", 106};
constexpr DemoCat NALA{"Nala", 103};
constexpr DemoCat SILVIA{"Silvia", 111};
constexpr DemoCat KURO{"Kuro", 100};
constexpr DemoCat LEO{"Leo", 0};

constexpr uint32_t DEMO_ITEM = 3001;
constexpr uint32_t DEMO_UNIQUE = 3202;
constexpr uint32_t ENERGY = 20;

const std::vector<uint32_t> STATS{200, 200, 200,  200, 200, 200, 200, 200, 180, 150,
                                  100, 100, 5000, 100, 50,  50,  50,  120, 50};

TeamBuildData CreateTeam(uint32_t formation, uint32_t outfit, std::initializer_list<DemoCat> cats) {
    TeamBuildData team;
    team.InGameTeam.formation = formation;
    team.InGameTeam.outfit = outfit;
    for (const DemoCat& cat : cats) {
        team.InGameTeam.players.push_back({.name = cat.name,
                                           .rank = 1,
                                           .energy = ENERGY,
                                           .appearance = {.shape = cat.shape},
                                           .stats = STATS});
    }
    return team;
}

wire::Inventory CreateInventory() {
    wire::Inventory inventory{.items = {{DEMO_ITEM, 1}}, .unique = {{DEMO_UNIQUE}}};
    for (const DemoCat& cat : {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, KURO, LEO}) {
        inventory.cats.push_back({
            .id = inventory.cats.size() + 1,
            .name = cat.name,
            .energy = ENERGY,
            .level = 50,
            .rank = 20,
            .archetype = 2,
            .appearance = {.shape = cat.shape},
            .stats = STATS,
        });
    }
    return inventory;
}

}  // namespace

const TeamBuildData TEAM1 = CreateTeam(1, 1, {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, KURO});
const TeamBuildData TEAM1_2ND = CreateTeam(1, 1, {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, LEO});
const TeamBuildData TEAM2 = CreateTeam(2, 26,
                                       {
                                           {"Trills", 121},
                                           {"Chatter", 116},
                                           {"YowlChirps", 119},
                                           {"Chirps", 118},
                                           {"Hiss", 115},
                                           {"Growl", 120},
                                           {"Caterwaul", 117},
                                       });

std::shared_ptr<UserData> GetDemoUserData(const Database& database, const DemoUserParam& param) {
    auto userData = std::make_shared<UserData>();
    userData->SetUserId(param.UserId);
    userData->SetDisplayName(param.DisplayName);
    userData->SetBadge(param.UserBadge);
    userData->SetGameSpeed(1);
    userData->SetInventory(CreateInventory(), database);
    return userData;
}

std::string GetDemoMatchReport() {
    const TeamReport mine{{2000, 5, 3, 15, 10, 3, 2, 2}};
    const TeamReport theirs{{2000, 3, 2, 12, 8, 5, 3, 2}};
    return MatchReportUtils::SerializeMatchReport(TeamReports{mine, theirs});
}

}  // namespace qf::DemoSimulationConst
