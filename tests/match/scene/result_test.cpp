/*
 * Opens the windows shown around the end of a half and reads them back as a player would see them,
 * through their texts, pictures and buttons. Data goes in through each window's Setup, and clicks
 * come back through the callbacks given there. The windows need a game stage with its database,
 * while the single highlight row is built from a short description on a plain one.
 */
#include <gmock/gmock.h>

#include "data/tables/const_tables.h"
#include "match/hud/highlight_window.h"
#include "match/hud/result_window.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

TEST(MatchResult, ShowsEachSidesFiguresAndTheRewards) {
    GameStage stage(Language::ja);
    std::vector<std::string> clicks;
    // The button's name is captured by copy because the parameter is gone by the time of the
    // click; the shared list is captured by reference and outlives the window's use of it.
    const auto click = [&clicks](std::string button) {
        return [&clicks, button] { clicks.push_back(button); };
    };
    UIResult::Param param{.Database = &stage.game.database,
                          .RewardData = {.gold = 20, .silver = 1200},
                          .Result = "match_win",
                          .TeamName1 = "<b>ねこ",
                          .TeamName2 = "エイリアンズ",
                          .Badge1 = Qen::Const::DEFAULT_PLAYER_BADGE,
                          .Badge2 = Qen::Const::DEFAULT_ALIEN_BADGE,
                          .Score1 = 3,
                          .Score2 = 1,
                          .MatchLog = click("log"),
                          .MatchStats = click("stats"),
                          .Retry = click("retry"),
                          .Back = click("back")};
    // The first three counters of each row feed the figures below: possession 1 to 2 gives 33% and
    // 67%, then come shots and shots on target.
    MatchReportUtils::TryLoadTeamReportRaw("[[1, 5, 3, 15, 10, 4, 2, 6], [2, 9, 8, 0, 0, 7, 1, 0]]",
                                           param.MatchReport);
    stage.Open<UIResult>("Result")->Setup(param);
    stage.StepSeconds(0.5F);
    stage.Picture("result");

    const std::pair<const char*, std::string> shown[]{
        {"Outcome", stage.game.database.GetText("match_win")},
        {"TeamName1", "<b>ねこ"},
        {"TeamName2", "エイリアンズ"},
        {"Score", "3 - 1"},
        {"Possession/Team1", "33%"},
        {"Possession/Team2", "67%"},
        {"Shot/Team1", "5"},
        {"Shot/Team2", "9"},
        {"ShotOnTarget/Team1", "3"},
        {"ShotOnTarget/Team2", "8"},
    };
    // The team name with a tag in it has to appear letter for letter and not be read as markup.
    for (const auto& [path, text] : shown) {
        EXPECT_EQ(stage.TextOf(path), text) << path;
    }
    // Equal counts alone would also hold for two empty badges, so the next line rules that out.
    EXPECT_EQ(stage.FindAll("Badge1/Part(Clone)").size(), stage.FindAll("Badge2/Part(Clone)").size());
    EXPECT_FALSE(stage.FindAll("Badge1/Part(Clone)").empty()) << "each badge is layered";
    EXPECT_EQ(stage.FindAll("Rewards/Slot(Clone)").size(), 2U) << "gold and silver";

    // The buttons are clicked in another order than the callbacks were given, so a swapped pair
    // would show in the list.
    for (const char* button : {"Back", "Retry", "MatchStats", "MatchLog"}) {
        stage.Click(std::string("Result/") + button);
    }
    EXPECT_THAT(clicks, testing::ElementsAre("back", "retry", "stats", "log"));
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
    // The goal is the player's own, so the icon for the opponents must not be found.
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
