/*
 * Builds the demo's teams, belongings and report from one small table of cats, while the program's
 * static objects are initialised. CreateTeam and CreateCats give the same cat the same name,
 * shape, level, rank, energy and statistics, so a team and the player's inventory agree. The two
 * functions at the end hand this out: one fills a new UserData with the real player's identity and
 * the fixed belongings, the other serialises the starting report.
 */
#include "match/demo/demo_simulation_const.h"

namespace qf::DemoSimulationConst {
namespace {

// The parts in which the demo's cats differ; the constants below supply the rest.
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

constexpr uint32_t ENERGY = 20;
// Every cat of the friendly, on either side, is at this level and rank, so that a card shows the same in the
// team window during the match as at half-time.
constexpr uint32_t LEVEL = 50;
constexpr uint32_t RANK = 20;

// Has to stay above cats and the teams: objects at namespace scope in one source file are
// initialised in the order of their definitions, and those read this list while they are built.
const std::vector<uint32_t> STATS{200, 200, 200,  200, 200, 200, 200, 200, 180, 150,
                                  100, 100, 5000, 100, 50,  50,  50,  120, 50};

// The order of the cats becomes the order of the players.
TeamBuildData CreateTeam(uint32_t formation, uint32_t outfit, std::initializer_list<DemoCat> cats) {
    TeamBuildData team;
    team.InGameTeam.formation = formation;
    team.InGameTeam.outfit = outfit;
    for (const DemoCat& cat : cats) {
        team.InGameTeam.players.push_back({.name = cat.name,
                                           .rank = RANK,
                                           .level = LEVEL,
                                           .energy = ENERGY,
                                           .appearance = {.shape = cat.shape},
                                           .stats = STATS});
    }
    return team;
}

std::vector<wire::Cat> CreateCats() {
    std::vector<wire::Cat> list;
    // Both line-ups of my team draw on these eight; a cat added to a line-up belongs here too, or
    // the player would field one that the inventory lacks.
    for (const DemoCat& cat : {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, KURO, LEO}) {
        // The size is read before the push, so the ids run from 1 for Max to 8 for Leo.
        list.push_back({
            .id = list.size() + 1,
            .name = cat.name,
            .energy = ENERGY,
            .level = LEVEL,
            .rank = RANK,
            .archetype = 2,
            .appearance = {.shape = cat.shape},
            .stats = STATS,
        });
    }
    return list;
}

}  // namespace

const TeamReports teamDemoReports{TeamReport{{2000, 5, 3, 15, 10, 3, 2, 2}},
                                  TeamReport{{2000, 3, 2, 12, 8, 5, 3, 2}}};
const std::vector<wire::Item> items{{.id = 3001, .quantity = 1}};
const std::vector<wire::Unique> uniqueItems{{.id = 3202}};
const std::vector<wire::Cat> cats = CreateCats();

const TeamBuildData TEAM1 = CreateTeam(1, 1, {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, KURO});
// Leo takes Kuro's place at the end; the other six, the formation and the outfit are those of
// TEAM1.
const TeamBuildData TEAM1_2ND = CreateTeam(1, 1, {MAX, MOLLY, JUZI, MEI, NALA, SILVIA, LEO});
// The opponents are written out here because they are no part of the player's inventory.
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
    // The inventory is resolved with the given database, so the fixed ids above have to suit it.
    userData->SetInventory({.items = items, .unique = uniqueItems, .cats = cats}, database);
    return userData;
}

std::string GetDemoMatchReport() {
    return MatchReportUtils::SerializeMatchReport(teamDemoReports);
}

}  // namespace qf::DemoSimulationConst
