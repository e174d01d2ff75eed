// Plays the story's stages in the match engine, to keep them a fair climb.
#include <gtest/gtest.h>

#include "data/formulas/power.h"
#include "data/formulas/team_builder.h"
#include "match_engine/soccer.h"
#include "tests/match_engine/support/played_half.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using test::GameDatabase;

struct Season {
    static constexpr uint32_t MATCHES = 30;

    uint32_t wins = 0;
    uint32_t losses = 0;
    uint32_t goals = 0;
};

ScoreLine PlayHalf(const SoccerTeamData& team0, const SoccerTeamData& team1, uint32_t seed) {
    Soccer soccer(team0, team1, {.randomSeed = seed}, nullptr);
    while (PlayTick(soccer)) {
    }
    return soccer.GetScoreline();
}

Season Play(const wire::InGameTeam& mine, const wire::InGameTeam& theirs) {
    const SoccerTeamData home = CombineData::CreateSoccerTeamData(GameDatabase(), mine);
    const SoccerTeamData away = CombineData::CreateSoccerTeamData(GameDatabase(), theirs);
    Season season;
    for (uint32_t match = 0; match < Season::MATCHES; ++match) {
        const ScoreLine first = PlayHalf(home, away, 2 * match);
        const ScoreLine second = PlayHalf(away, home, 2 * match + 1);
        const uint32_t scored = first.team0 + second.team1;
        const uint32_t conceded = first.team1 + second.team0;
        season.wins += scored > conceded ? 1 : 0;
        season.losses += scored < conceded ? 1 : 0;
        season.goals += scored + conceded;
    }
    return season;
}

/// Seven default cats: no player's team is weaker.
wire::InGameTeam StarterTeam(uint32_t formation = 1) {
    return {.players = std::vector(7, CombineData::CreateInGameCat(GameDatabase().GetDefaultPlayer())),
            .formation = formation};
}

wire::InGameTeam Opponents(const std::string& world, int stage) {
    return CombineData::CreateInGameTeam(GameDatabase().GetStageFromMap(world, stage).OpponentData);
}

TEST(Balance, AStarterTeamAlmostAlwaysWinsTheFirstStages) {
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_GE(Play(StarterTeam(), Opponents("map1", stage)).wins, Season::MATCHES * 9 / 10) << stage;
    }
}

TEST(Balance, TheLaterWorldsTakeATeamThatHasGrown) {
    EXPECT_LE(Play(StarterTeam(), Opponents("map2", 4)).wins, Season::MATCHES / 10);
    EXPECT_LE(Play(Opponents("map1", 9), Opponents("map3", 0)).wins, Season::MATCHES / 10);
}

TEST(Balance, EachStageIsASmallStepUp) {
    constexpr uint32_t LARGEST_STEP = 3000;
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
        EXPECT_GE(std::min(season.wins, season.losses), Season::MATCHES / 10) << formation.DisplayName;
        EXPECT_GE(season.goals, Season::MATCHES * 2) << formation.DisplayName;
    }
}

}  // namespace
}  // namespace qf
