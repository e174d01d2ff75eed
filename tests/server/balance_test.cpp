// Plays the story's stages in the match engine with the team that the server gives a new player.
#include "data/formulas/team_builder.h"
#include "match_engine/const.h"
#include "tests/match_engine/support/played_half.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

// Takes the new player's team from a live server and plays it in the match engine against the
// story's line-ups, so a change to either the starting cats or the stages shows up as a changed
// number of wins.
class NewPlayer : public Served {
protected:
    // The limits below follow from it: 27 wins for nine in ten, 3 for one in ten, and more than 15
    // for over half.
    static constexpr uint32_t MATCHES = 30;

    /// The first seven cats in the 2-3-1 as the server fields them, rested.
    SoccerTeamData FieldedTeam() {
        wire::InGameTeam team =
            Ask(request::PlaySinglePlayer{0, FIRST_SEVEN, FORMATION_2_3_1}).Get<reply::Start1stHalf>().team1;
        // The match was started only to read the team, so it is given up at once and not left
        // open.
        Ask(request::GiveupSinglePlayer{});
        // The team comes with the energy the server recorded; filling it up keeps tiredness out of
        // the result.
        for (wire::InGameCat& cat : team.players) {
            cat.energy = Qen::Const::CAT_MAX_ENERGY;
        }
        return CombineData::CreateSoccerTeamData(test::GameDatabase(), team);
    }

    static uint32_t Wins(const SoccerTeamData& team, const std::string& world, int stage) {
        const Database& database = test::GameDatabase();
        const SoccerTeamData opponents = CombineData::CreateSoccerTeamData(
            database, CombineData::CreateInGameTeam(database.GetStageFromMap(world, stage).OpponentData));
        return PlaySeason(team, opponents, MATCHES).wins;
    }
};

TEST_F(NewPlayer, WinsTheFirstStagesAlmostAlwaysAndHasToGrowForTheLaterWorlds) {
    const SoccerTeamData starter = FieldedTeam();
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_GE(Wins(starter, "map1", stage), MATCHES * 9 / 10) << stage;
    }
    EXPECT_LE(Wins(starter, "map2", 4), MATCHES / 10);
    EXPECT_LE(Wins(starter, "map3", 0), MATCHES / 10);

    Command("level " + std::to_string(Qen::Const::MAX_LEVEL));
    // The team must be fetched again, as starter still holds the values from before the level
    // command.
    const SoccerTeamData grown = FieldedTeam();
    for (const std::string world : {"map1", "map2", "map3"}) {
        EXPECT_GT(Wins(grown, world, 9), MATCHES / 2) << world;
    }
}

}  // namespace
}  // namespace qf::server
