/*
 * Drives the arena screens of a lobby with no server behind them. A test presses nodes through the
 * stage, checks what the recorder caught, then plays the server's part by firing an event of the
 * game's receiver and reads the texts and buttons that result. An answer is fired only after the
 * press or screen change that asks for it, and the stage settles or steps before a changed screen
 * is read. Taking the recorded requests also empties the recorder, so each check covers only what
 * was sent since the last take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tables/const_tables.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "lobby/arena/arena.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Request = test::RequestRecorder::Request;
// Request codes, which come first in each expected request. Further values may follow, as in
// {PLAY, 2} for the opponent at index 2.
constexpr uint32_t MATCH_LIST = 6000;
constexpr uint32_t REFRESH = 6002;
constexpr uint32_t PLAY = 6008;
constexpr uint32_t REVENGE = 6009;

// The second entry alone has a state other than zero, which makes it the one that can't be
// challenged. The powers are out of order on purpose for the sorting check: the lowest is 800 in
// the full list, but 900 among the first two.
std::vector<wire::PlayerInfoArena> Opponents() {
    return {{.rank = 1, .power = 2400, .display_name = "Bean FC"},
            {.rank = 12, .power = 900, .display_name = "Miso", .state = 1},
            {.rank = 14, .power = 800, .display_name = "Clover FC"},
            {.rank = 20, .power = 1100, .display_name = "Pickle FC"}};
}

// The language is fixed when the stage is built, so a test in another language needs a fixture of
// its own that passes it to this constructor.
class ArenaTest : public testing::Test {
protected:
    explicit ArenaTest(Language language = Language::en) : stage(language) {}

    // Opens the arena and answers its first request. The feature must be active before the lobby
    // is entered, or the lobby asks for a defence team instead. The list is sent only once the
    // arena exists and has asked for it; 3 and 13 come back on screen as the season and the
    // player's own rank.
    Handle<UIArena> Enter() {
        stage.game.gameState.SetActiveFeature(ActiveFeature::ARENA, true);
        stage.game.userData.SetDisplayName("Mochi");
        stage.Enter(SceneLobby::OpenedUI::ARENA);
        const Handle<UIArena> arena = stage.WaitFor<UIArena>();
        EXPECT_EQ(requests.Take(), (std::vector<Request>{{MATCH_LIST}}));
        stage.game.receiver.OnMultiPlayerMatchList.Invoke(3, 13, Opponents());
        stage.Settle();
        return arena;
    }

    // The node must carry the Selectable itself, since neither its children nor a missing
    // component are looked after here.
    bool IsOpen(const Handle<Node>& node) { return node->GetComponent<Selectable>()->Interactable(); }

    // A won attack, a lost defence that may be avenged, a lost revenge and a drawn defence, at two window
    // sizes. The kind and the result are words, not something to press, and the date keeps clear of the
    // result.
    void ShowEveryKindOfMatchInTheHistory() {
        constexpr wire::UserBadge BADGE = Qen::Const::DEFAULT_PLAYER_BADGE;
        // The panel gets its rows from the event fired next, so the press has to come first.
        stage.Click("History");
        stage.game.receiver.OnArenaHistoryData.Invoke(
            std::vector<wire::ArenaHistory>{{.history_id = 9,
                                             .display_name = "Pepper FC",
                                             .badge = BADGE,
                                             .type = 0,
                                             .state = 1,
                                             .time = 1'893'456'037},
                                            {.history_id = 8,
                                             .display_name = "Kiwi FC",
                                             .badge = BADGE,
                                             .type = 1,
                                             .state = 2,
                                             .time = 1'893'400'019,
                                             .revenge = 1},
                                            {.history_id = 7,
                                             .display_name = "Bean FC",
                                             .badge = BADGE,
                                             .type = 2,
                                             .state = 2,
                                             .time = 1'893'300'008},
                                            {.history_id = 6,
                                             .display_name = "Fig FC",
                                             .badge = BADGE,
                                             .type = 1,
                                             .state = 3,
                                             .time = 1'893'200'021}});
        stage.WaitFor("ArenaHistory/HistoryRow(Clone)");
        const std::vector<Handle<Node>> rows = stage.FindAll("ArenaHistory/HistoryRow(Clone)");
        // The rows are indexed up to 3 below, so a wrong count must stop here. ASSERT leaves only
        // this helper, which is why callers run it as their last step.
        ASSERT_EQ(rows.size(), 4U);
        // The server gives the second of each match, and the row shows it.
        for (const auto& [row, seconds] :
             {std::pair{rows[0], ":37 "}, {rows[1], ":59 "}, {rows[2], ":08 "}, {rows[3], ":41 "}}) {
            // The seconds are the time modulo 60: 1'893'456'000 is a whole minute, so
            // 1'893'456'037 must show 37. A time zone shifted by whole minutes leaves them alone,
            // so the check doesn't depend on the local zone. The colon and the space pin the match
            // to the seconds field.
            EXPECT_THAT(row->Find("Time")->GetComponent<Text>()->GetText(), testing::HasSubstr(seconds));
        }
        const Handle<Node> drawn = rows.back()->Find("Result/Drawn");
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->IsActive());
        // Compared with the text table rather than a literal, because this helper also runs in
        // Thai and Japanese.
        EXPECT_EQ(drawn->GetComponentInChildren<Text>()->GetText(),
                  stage.game.database.GetText("arena_result_draw"));
        // The row keeps its revenge button even when there is nothing to avenge, merely switched
        // off, so the check is on its activity and not on its presence.
        EXPECT_FALSE(rows.back()->Find("Revenge")->IsActive());
        for (const auto& [size, name] :
             {std::pair{Vec2i{1280, 720}, "history"}, std::pair{Vec2i{800, 600}, "history-800x600"}}) {
            stage.Resize(size);
            stage.Settle();
            stage.Picture(name);
            for (const Handle<Node>& row : stage.FindAll("ArenaHistory/HistoryRow(Clone)")) {
                for (const char* word : {"Kind", "Result"}) {
                    EXPECT_FALSE(row->Find(word)->GetComponentInChildren<Selectable>()) << word;
                }
                const Handle<Text> time = row->Find("Time")->GetComponent<Text>();
                // The text has to fit its own box as well as stay clear of the result: a text
                // wider than its box could reach the next column although the boxes themselves
                // don't touch.
                EXPECT_LE(time->PreferredWidth(), time->GetNode().LocalRect().size.x) << time->GetText();
                EXPECT_LT(row->Find("Time")->WorldRect().Max().x, row->Find("Result")->WorldRect().min.x);
            }
        }
    }

    LobbyStage stage;
    test::RequestRecorder requests;
};

// Follows the list through a paid refresh, a refused one and a reordering. The refresh button is
// shut while an answer is due, and either a new list or a refusal opens it again.
TEST_F(ArenaTest, TheListShowsEachOpponentAndOnlyOpenOnesCanBeChallenged) {
    const Handle<UIArena> arena = Enter();
    ASSERT_EQ(arena->Opponents().size(), 4U);
    EXPECT_EQ(stage.TextOf("Me/Season"), "Season 3");
    EXPECT_EQ(stage.TextOf("Me/RankBg/Rank"), "13");
    EXPECT_EQ(stage.TextOf("Me/Name"), "Mochi");
    EXPECT_TRUE(IsOpen(arena->Opponents()[0]->GetNode()));
    EXPECT_FALSE(IsOpen(arena->Opponents()[1]->GetNode()));
    EXPECT_EQ(stage.FindAll("OpponentListItem(Clone)/Top10").size(), 0U);
    stage.Picture("arena");

    stage.Click("Refresh");
    EXPECT_EQ(requests.Take(), (std::vector<Request>{{REFRESH}}));
    EXPECT_FALSE(IsOpen(stage.Find("Refresh")));
    auto shorter = Opponents();
    // Two rows instead of four tell a replaced list from one that was added to, which would show
    // six.
    shorter.resize(2);
    stage.game.receiver.OnMultiPlayerMatchList.Invoke(3, 13, shorter);
    stage.Settle();
    EXPECT_TRUE(IsOpen(stage.Find("Refresh")));
    EXPECT_EQ(stage.FindAll("OpponentListItem(Clone)").size(), 2U);

    // Too little gold: the refusal comes in place of the list and gives the button back.
    stage.Click("Refresh");
    requests.Take();
    stage.game.receiver.OnDialogCode.Invoke("not_enough_currency");
    stage.Settle();
    EXPECT_TRUE(IsOpen(stage.Find("Refresh")));
    // A handler left behind would make the arena react to later refusals meant for something else.
    EXPECT_FALSE(stage.game.receiver.OnDialogCode.HasHandlers());

    // Of the two opponents left, Miso with 900 is weaker than Bean FC with 2400, so the second row
    // has to move to the front.
    arena->SetLowestPowerFirstSibling();
    stage.Step(2);
    EXPECT_EQ(stage.TextOf("Opponents/Content/OpponentListItem(Clone)/Name"), "Miso");
}

// Skips the fixture's Enter because the feature must still be closed here. The opening arrives
// after the lobby has gone back to the main menu, and must neither show the arena nor send a
// request.
TEST_F(ArenaTest, ALobbyThatWaitedForTheArenaHearsNothingOnceItIsGone) {
    // Without the arena the lobby first asks for a defence team and waits for the server to open it.
    stage.Enter(SceneLobby::OpenedUI::ARENA);
    stage.WaitFor("SetupTeam");
    EXPECT_TRUE(stage.game.gameState.HearsActiveFeature());
    stage.Enter(SceneLobby::OpenedUI::MAIN);
    stage.WaitFor("MainMenu");
    EXPECT_FALSE(stage.game.gameState.HearsActiveFeature());
    requests.Take();
    stage.game.gameState.SetActiveFeature(ActiveFeature::ARENA, true);
    stage.Settle();
    EXPECT_FALSE(stage.Find("Arena"));
    EXPECT_TRUE(requests.Take().empty());
}

// The request names the opponent by position in the list, 2 for the third row, and not by its rank
// of 14. The blocking screen covers the wait; a refusal has to remove both it and the handler for
// the match, after which another opponent can be challenged.
TEST_F(ArenaTest, AChallengeWaitsForTheTeamAndARefusalLetsGo) {
    const Handle<UIArena> arena = Enter();
    stage.Click(arena->Opponents()[2]->GetNode());
    EXPECT_EQ(requests.Take(), (std::vector<Request>{{PLAY, 2}}));
    EXPECT_TRUE(stage.Find("BlockingScreen"));
    stage.game.receiver.OnDialogCode.Invoke("arena_opponent_gone");
    stage.Step(2);
    EXPECT_FALSE(stage.Find("BlockingScreen"));
    EXPECT_FALSE(stage.game.receiver.OnPlayArena.HasHandlers());

    stage.Click(arena->Opponents()[0]->GetNode());
    requests.Take();
    stage.game.receiver.OnPlayArena.Invoke(wire::InGameTeam{});
    stage.WaitFor("SetupTeam");
    stage.Settle();
    EXPECT_FALSE(stage.Find("BlockingScreen"));
    EXPECT_TRUE(stage.Shows("Bean FC"));
    stage.Picture("arena-team");
    stage.Click("HeaderBackBtn");
    stage.WaitFor("Arena");
}

// The tickets are set to zero before the arena opens, yet the team screen still appears, as the
// shortfall matters only at the start. Requests made on the way there are dropped first, so the
// final check speaks of the start alone.
TEST_F(ArenaTest, AStartWithTooFewTicketsSendsNothingAndCanBeTriedAgain) {
    stage.game.userData.SetCurrency(CurrencyType::Ticket_Multi, 0);
    const Handle<UIArena> arena = Enter();
    stage.Click(arena->Opponents()[0]->GetNode());
    stage.game.receiver.OnPlayArena.Invoke(wire::InGameTeam{});
    stage.WaitFor("SetupTeam");
    stage.Settle();
    requests.Take();

    EXPECT_TRUE(stage.StartIsGivenBackAfterTheShortfall());
    EXPECT_FALSE(stage.Find("BlockingScreen"));
    EXPECT_TRUE(requests.Take().empty());
}

// Opens the panels one after another in the same arena. The history is shown empty first and then
// with two matches, of which only the one marked for revenge offers the button.
TEST_F(ArenaTest, ThePanelsShowTheRankingTheHistoryAndThePrizes) {
    Enter();
    stage.Click("Ranking");
    stage.game.receiver.OnLeaderboardResult.Invoke(
        13, std::vector<wire::PlayerInfo>{{1, 2400, "Bean FC", {}}, {2, 2300, "Kiwi FC", {}}}, 0);
    stage.WaitFor("ArenaRanking");
    stage.Settle();
    EXPECT_EQ(stage.FindAll("ArenaRanking/RankingRow(Clone)").size(), 2U);
    EXPECT_EQ(stage.TextOf("ArenaRanking/Me/Name"), "Mochi");
    EXPECT_EQ(stage.TextOf("ArenaRanking/Me/RankBg/Rank"), "13");
    EXPECT_TRUE(stage.Find("ArenaRanking/RankingRow(Clone)/First"));
    stage.Picture("ranking");
    stage.Click("ArenaRanking/CloseButton");

    stage.Click("History");
    stage.game.receiver.OnArenaHistoryData.Invoke(std::vector<wire::ArenaHistory>{});
    stage.WaitFor("ArenaHistory/Empty");
    stage.Click("ArenaHistory/CloseButton");
    // The panel is opened again right away, so the old one must be gone before the next lookup
    // could find it.
    stage.WaitUntilGone("ArenaHistory");

    stage.Click("History");
    stage.game.receiver.OnArenaHistoryData.Invoke(std::vector<wire::ArenaHistory>{
        {.history_id = 7,
         .display_name = "Kiwi FC",
         .type = 1,
         .state = 2,
         .time = 1'893'456'000,
         .revenge = 1},
        {.history_id = 6, .display_name = "Bean FC", .type = 0, .state = 0, .time = 1'893'400'000}});
    stage.WaitFor("ArenaHistory/HistoryRow(Clone)");
    stage.Settle();
    EXPECT_FALSE(stage.Find("ArenaHistory/Empty"));
    EXPECT_EQ(stage.FindAll("ArenaHistory/HistoryRow(Clone)/Revenge").size(), 1U);
    stage.Picture("history");
    stage.Click("ArenaHistory/HistoryRow(Clone)/Revenge");
    // Only the last request is compared, since the earlier panels' requests were never taken. The
    // 7 is the history_id of the match, not its place in the list.
    EXPECT_EQ(requests.Take().back(), (Request{REVENGE, 7, 0, 0, 0}));
    stage.game.receiver.OnPlayArena.Invoke(wire::InGameTeam{});
    stage.WaitFor("SetupTeam");
    stage.Settle();
    EXPECT_TRUE(stage.Shows("Revenge on Kiwi FC"));
}

// The name has 24 characters. Were its tags read as markup, only the 7 of "Kiwi FC" would be left,
// so the count of shown characters tells the two apart in the list, the history and the team
// screen's title.
TEST_F(ArenaTest, AnotherPlayersNameShowsAsTypedEvenWhereItLooksLikeMarkup) {
    const std::string name = "<b>Kiwi</b> <size=200>FC";
    const auto shownLength = [this](std::string_view path) {
        return stage.WaitFor(path)->GetComponentInChildren<Text>()->CharacterCount();
    };
    Enter();
    stage.game.receiver.OnMultiPlayerMatchList.Invoke(3, 13,
                                                      {{.rank = 2, .power = 800, .display_name = name}});
    stage.Settle();
    EXPECT_EQ(shownLength("OpponentListItem(Clone)/Name"), name.size());

    stage.Click("History");
    stage.game.receiver.OnArenaHistoryData.Invoke(std::vector<wire::ArenaHistory>{
        {.history_id = 7, .display_name = name, .type = 1, .state = 2, .time = 1'893'456'000, .revenge = 1}});
    stage.WaitFor("ArenaHistory/HistoryRow(Clone)");
    stage.Settle();
    EXPECT_EQ(shownLength("ArenaHistory/HistoryRow(Clone)/Name"), name.size());

    stage.Click("ArenaHistory/HistoryRow(Clone)/Revenge");
    stage.game.receiver.OnPlayArena.Invoke(wire::InGameTeam{});
    stage.WaitFor("SetupTeam");
    stage.Settle();
    // Inside markup the name is escaped with invisible joiners, so only its tags must not go missing.
    EXPECT_GE(shownLength("SetupTeam/StageName"), std::string_view("Revenge on ").size() + name.size());
}

// The prize rows appear without any event from the receiver, unlike the ranking and the history.
TEST_F(ArenaTest, ThePrizesFollowTheirBands) {
    Enter();
    stage.Click("Prizes");
    stage.WaitFor("ArenaReward/PrizeRow(Clone)");
    stage.Settle();
    EXPECT_EQ(stage.FindAll("ArenaReward/PrizeRow(Clone)").size(), 8U);
    stage.Picture("prizes");
    EXPECT_EQ(UIArenaReward::GetArenaRankingTypeByArenaRewardKey("participation"),
              ArenaRankingType::RANK_DEFAULT);
    EXPECT_EQ(UIArenaReward::GetArenaRankingTypeByArenaRewardKey("top10percent"),
              ArenaRankingType::RANK_TOP_10_PERCENT);
}

// TEST_F builds its fixture without arguments, so the language is chosen in the default
// constructor.
class ArenaInThai : public ArenaTest {
protected:
    ArenaInThai() : ArenaTest(Language::th) {}
};

class ArenaInJapanese : public ArenaTest {
protected:
    ArenaInJapanese() : ArenaTest(Language::ja) {}
};

TEST_F(ArenaTest, TheHistoryShowsEachKindOfMatch) {
    Enter();
    ShowEveryKindOfMatchInTheHistory();
}

TEST_F(ArenaInJapanese, LooksRight) {
    Enter();
    stage.Picture("arena");
    ShowEveryKindOfMatchInTheHistory();
}

TEST_F(ArenaInThai, LooksRight) {
    Enter();
    stage.Picture("arena");
    stage.Click("Prizes");
    stage.WaitFor("ArenaReward/PrizeRow(Clone)");
    stage.Settle();
    stage.Picture("prizes");
    stage.Click("ArenaReward/CloseButton");
    // The prizes must be gone before the history button is pressed beneath them.
    stage.WaitUntilGone("ArenaReward");
    ShowEveryKindOfMatchInTheHistory();
}

}  // namespace
}  // namespace qf
