#include <gtest/gtest.h>

#include "data/tables/const_tables.h"
#include "match/hud/highlight_window.h"
#include "match/hud/result_window.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

TEST(MatchResult, ShowsEachSidesFiguresAndTheRewards) {
    GameStage stage(Language::ja);
    UIResult::Param param{.RewardData = {.gold = 20, .silver = 1200}, .Result = "match_win"};
    param.Summary = {.TeamName1 = "<b>ねこ",
                     .TeamName2 = "エイリアンズ",
                     .Badge1 = Qen::Const::DEFAULT_PLAYER_BADGE,
                     .Badge2 = Qen::Const::DEFAULT_ALIEN_BADGE,
                     .Score1 = 3,
                     .Score2 = 1};
    MatchReportUtils::TryLoadTeamReportRaw("[[1, 5, 3, 15, 10, 4, 2, 6], [2, 9, 8, 0, 0, 7, 1, 0]]",
                                           param.Summary.MatchReport);
    stage.Open<UIResult>("Result")->Setup(stage.game.database, param);
    stage.StepSeconds(0.5F);
    stage.Picture("result");

    const std::pair<const char*, const char*> shown[]{
        {"TeamName1", "<b>ねこ"},     {"Score", "3 - 1"},           {"Possession/Left", "33%"},
        {"Possession/Right", "67%"},  {"Shot/Right", "9"},          {"ShotOnTarget/Left", "3"},
        {"PassComplete/Left", "66%"}, {"PassComplete/Right", "0%"}, {"Tackle/Left", "2"},
        {"Intercept/Left", "6"},
    };
    for (const auto& [path, text] : shown) {
        EXPECT_EQ(stage.TextOf(path), text) << path;
    }
}

// A row made without some of its parts still shows the others.
TEST(HighlightRow, ShowsWhatItHasOfTheGoal) {
    Stage stage;
    stage
        .Build(R"(
        name: Row
        HighlightEntry: {timeText: Minute, oppScoreIcon: Theirs}
        children:
          - {name: Minute, Text: {}}
          - {name: Theirs}
    )")
        ->GetComponent<HighlightEntry>()
        ->Setup({.Minutes = 29, .IsPlayerScore = true, .ScorerName = "Whisker United"});
    EXPECT_EQ(stage.TextOf("Row/Minute"), "29'");
    EXPECT_FALSE(stage.Find("Row/Theirs"));
}

TEST(MatchResult, TheSecondHalfPanelStartsItsHalf) {
    GameStage stage(Language::th);
    int starts = 0;
    stage.Open<UIInGameManage>("InGameManage")->Setup([&] { ++starts; });
    stage.StepSeconds(0.5F);
    stage.Picture("start-second-half");
    stage.Click("Start");
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace qf
