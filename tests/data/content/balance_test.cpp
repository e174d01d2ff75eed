// Plays the story's stages in the match engine, to keep them a fair climb.
#include <gtest/gtest.h>

#include "data/formulas/power.h"
#include "data/formulas/team_builder.h"
#include "tests/match_engine/support/played_half.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using test::GameDatabase;

// The limits below are fractions of this number: nine tenths is 27 matches and one tenth is 3.
// They use whole-number division, so a much smaller count could turn a tenth into 0.
constexpr uint32_t MATCHES = 30;

// Builds both teams for the match engine from the same database and plays them against each other.
// Wins, losses and goals in the result are read as those of the first team.
Season Play(const wire::InGameTeam& mine, const wire::InGameTeam& theirs) {
    return PlaySeason(CombineData::CreateSoccerTeamData(GameDatabase(), mine),
                      CombineData::CreateSoccerTeamData(GameDatabase(), theirs), MATCHES);
}

/// Seven default cats: no player's team is weaker.
wire::InGameTeam StarterTeam(uint32_t formation = 1) {
    return {.players = std::vector(7, CombineData::CreateInGameCat(GameDatabase().GetDefaultPlayer())),
            .formation = formation};
}

// Stages are counted from 0 within their world.
wire::InGameTeam Opponents(const std::string& world, int stage) {
    return CombineData::CreateInGameTeam(GameDatabase().GetStageFromMap(world, stage).OpponentData);
}

TEST(Balance, AStarterTeamAlmostAlwaysWinsTheFirstStages) {
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_GE(Play(StarterTeam(), Opponents("map1", stage)).wins, MATCHES * 9 / 10) << stage;
    }
}

TEST(Balance, TheLaterWorldsTakeATeamThatHasGrown) {
    EXPECT_LE(Play(StarterTeam(), Opponents("map2", 4)).wins, MATCHES / 10);
    EXPECT_LE(Play(Opponents("map1", 9), Opponents("map3", 0)).wins, MATCHES / 10);
}

TEST(Balance, EachStageIsASmallStepUp) {
    constexpr uint32_t LARGEST_STEP = 3000;
    // Kept outside both loops, so the first stage of a world is also compared with the last stage
    // of the world before it. This relies on the worlds being walked in story order.
    std::optional<uint32_t> before;
    for (const auto& [id, world] : GameDatabase().GetWorldEntry()) {
        for (const Database::StageData& stage : world.StageData) {
            ASSERT_EQ(stage.OpponentData.Players.size(), 7U) << stage.Id;
            const uint32_t power = Utility::GetInGameTeamPower(
                CombineData::CreateInGameTeam(stage.OpponentData), GameDatabase());
            if (before) {
                EXPECT_GT(power, *before) << stage.Id;
                EXPECT_LT(power, *before + LARGEST_STEP) << stage.Id;
            }
            before = power;
        }
    }
}

TEST(Balance, EveryFormationCanWinAndLose) {
    for (const auto& [id, formation] : GameDatabase().GetFormationDict()) {
        const Season season = Play(StarterTeam(id), StarterTeam());
        // The smaller of the two counts must reach 3 of 30, so a formation fails both when it
        // hardly wins and when it hardly loses.
        EXPECT_GE(std::min(season.wins, season.losses), MATCHES / 10) << formation.DisplayName;
        // That is 60 goals over the 30 matches.
        EXPECT_GE(season.goals, MATCHES * 2) << formation.DisplayName;
    }
}

}  // namespace
}  // namespace qf
