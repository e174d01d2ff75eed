// The arena between two players of one server, the season's end, sweeps, missions and the inbox.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "core/state/services.h"
#include "engine/canvas/toggle.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {
namespace {

constexpr float HALF_SECONDS = 300;

const UserData& User() {
    return Utility::CurrentUserData();
}

class ArenaJourney : public testing::Test {
protected:
    void See(std::string_view path, std::string_view picture, float patience = Stage::PATIENCE_SECONDS) {
        journey->WaitFor(path, patience);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    /// With a picture name, the half is pictured a few seconds after its kick-off before it is skipped.
    void SkipHalf(std::string_view picture = {}) {
        journey->StepUntil([] {
            const auto match = World::Current().FindComponent<MatchController>();
            return match && match->GetState() == MatchController::GameState::PLAYING;
        });
        if (!picture.empty()) {
            journey->StepSeconds(3);
            journey->Picture(picture);
        }
        journey->WaitFor<SceneSimulation>()->Skip();
    }

    /// From the start button to the arena again; the score is whatever the teams make of it.
    void PlayMatch(std::string_view picture, std::string_view kickOffPicture = {}) {
        journey->Click("BtnStartMatch");
        SkipHalf(kickOffPicture);
        journey->Click("MatchReport/Continue");
        SkipHalf();
        // Only a win shows its reward before the report.
        journey->StepUntil(
            [this] { return journey->Find("GetRewardTemplate") || journey->Find("MatchReport"); },
            HALF_SECONDS);
        journey->StepSeconds(1);
        journey->Picture(picture);
        if (journey->Find("GetRewardTemplate")) {
            journey->Click("Collect");
        }
        journey->Click("MatchReport/Continue");
        journey->StepUntil([this] { return journey->Find("MatchSuggest") || journey->Find("Arena"); });
        if (journey->Find("MatchSuggest")) {
            journey->Click("MatchSuggest/Continue");
        }
        journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
        journey->StepSeconds(1);
    }

    /// A new guest comes to the arena through the story; the first time, it asks for a defence team, and
    /// opens once it is saved.
    void OpenArenaFirstTime(std::string_view picture) {
        ClearTheStagesBeforeTheArena(journey);
        journey->Click("MainMenu/MultiPlayer");
        See("SetupTeam", picture);
        EXPECT_FALSE(Utility::CurrentGameState().IsActiveFeature(ActiveFeature::ARENA));
        journey->DragOnto("Cat_1", "Cat_2");
        journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
        journey->StepSeconds(1);
        EXPECT_TRUE(Utility::CurrentGameState().IsActiveFeature(ActiveFeature::ARENA));
    }

    std::string Rank() { return journey->TextOf("Arena/Me/RankBg/Rank"); }

    Journey journey;
};

TEST_F(ArenaJourney, TwoPlayersMeetAndTheLoserTakesRevenge) {
    journey.StartAsNewGuest();
    const std::string first = User().GetDisplayName();
    OpenArenaFirstTime("defence");
    See("Arena", "arena");
    const std::string firstRank = Rank();
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");

    journey.UseClient("second-phone");
    journey.StartAsNewGuest();
    const std::string second = User().GetDisplayName();
    ASSERT_NE(second, first);
    journey.Command("level 50");
    OpenArenaFirstTime("second-defence");
    See("Arena", "second-arena");
    const uint32_t tickets = User().GetCurrency(CurrencyType::Ticket_Multi);
    journey->Click(fmt::format("OpponentListItem(Clone)/={}", first));
    See("SetupTeam", "arena-team");
    EXPECT_TRUE(journey->Shows(first));
    PlayMatch("arena-reward");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Ticket_Multi), tickets - 1);
    const Handle<Node> played = journey->Find(fmt::format("OpponentListItem(Clone)/={}", first));
    ASSERT_TRUE(played);
    EXPECT_FALSE(played->GetComponentInParent<Selectable>()->Interactable());

    journey.UseClient("client");
    journey.Start();
    journey.WaitForLobby();
    journey->Click("MainMenu/MultiPlayer");
    journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
    journey->StepSeconds(1);
    EXPECT_NE(Rank(), firstRank);
    journey->Click("History");
    See("ArenaHistory/HistoryRow(Clone)/Revenge", "history");
    ExpectListFitsItsRows(*journey->Find("ArenaHistory/Matches"),
                          journey->FindAll("ArenaHistory/HistoryRow(Clone)"));
    journey.Command("level 50");
    journey->Click("ArenaHistory/HistoryRow(Clone)/Revenge");
    See("SetupTeam", "revenge-team");
    EXPECT_TRUE(journey->Shows("Revenge on " + second));
    PlayMatch("revenge-reward");
    journey->Click("History");
    See("ArenaHistory/HistoryRow(Clone)", "history-after");
    ExpectListFitsItsRows(*journey->Find("ArenaHistory/Matches"),
                          journey->FindAll("ArenaHistory/HistoryRow(Clone)"));
    EXPECT_EQ(journey->FindAll("ArenaHistory/HistoryRow(Clone)").size(), 2U);
    EXPECT_EQ(
        journey->Find("ArenaHistory/HistoryRow(Clone)/Kind")->GetComponent<PageSelecter>()->GetSelectPage(),
        2);
    EXPECT_FALSE(journey->Find("ArenaHistory/HistoryRow(Clone)/Revenge"));
    journey->Click("ArenaHistory/CloseButton");
    journey->WaitUntilGone("ArenaHistory");
    journey->Click("Ranking");
    See("ArenaRanking/Me", "ranking");
}

TEST_F(ArenaJourney, ASeasonsEndBringsItsPrizeIntoTheInboxAndAMissionPaysOnce) {
    journey.StartAsNewGuest();
    OpenArenaFirstTime("defence");
    // Alone on the server, the player meets the made-up clubs, which play as cats in a kit of their own.
    const std::string listed = journey->TextOf("OpponentListItem(Clone)/Power");
    journey->Click("OpponentListItem(Clone)");
    See("SetupTeam", "arena-team");
    // The club's power is the same figure on the list and beside the player's own.
    EXPECT_EQ(journey->TextOf("SetupTeam/OpponentPower"), listed);
    journey->Click("OpponentDetail");
    journey->StepSeconds(1);
    journey->Picture("arena-rival");
    journey->Click("PlayerDetail");
    PlayMatch("arena-reward", "arena-kick-off");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");

    // A match and a login complete two of the day's missions.
    EXPECT_TRUE(journey->Find("MainMenu/Mission/Count"));
    journey->Click("MainMenu/Mission");
    See("Mission", "missions");
    EXPECT_TRUE(journey->Find("Chests/Notify"));
    // Each press opens the next chest of the two that are reached: the silver first, then the items.
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    for (const auto& [claimed, picture] :
         {std::pair{1U, "mission-reward"}, std::pair{2U, "mission-reward-2"}}) {
        ASSERT_TRUE(journey->Find("Claim")->GetComponent<Selectable>()->Interactable());
        journey->Click("Claim");
        See("GetRewardTemplate", picture);
        journey->Click("Collect");
        journey->StepSeconds(1);
        EXPECT_GT(User().GetCurrency(CurrencyType::Silver), silver);
        EXPECT_EQ(User().GetMissionData().at(0)->ReceivedReward, claimed);
    }
    EXPECT_FALSE(journey->Find("Claim")->GetComponent<Selectable>()->Interactable());
    EXPECT_FALSE(journey->Find("Chests/Notify"));
    journey->Picture("claimed");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");

    // The player comes back a week later, when the season has ended.
    journey->TestClock().start += std::chrono::hours(7 * 24);
    journey.Start();
    journey.WaitForLobby();
    // The day's offer greets a returning player.
    journey->WaitFor("PromotionWindow/CloseButton");
    journey->Click("PromotionWindow/CloseButton");
    journey->WaitUntilGone("PromotionWindow");
    journey->Click("MainMenu/MultiPlayer");
    See("GetRewardTemplate", "season-prize");
    EXPECT_EQ(journey->TextOf("GetRewardTemplate/TitleText"), "Season prize");
    journey->Click("Collect");
    journey->StepUntil([] { return User().GetInboxUnread() == 2; });
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");
    journey->WaitFor("InboxNotice");
    journey->Click("HeaderInboxBtn");
    See("Inbox/Messages/Content/MessageTemplate(Clone)", "inbox");
    journey->Click("MessageTemplate(Clone)");
    See("InboxReward", "inbox-entry");
    journey->Click("InboxReward/Collect");
    journey->StepSeconds(1);
    EXPECT_EQ(User().GetInboxUnread(), 0);
    EXPECT_FALSE(journey->Find("InboxNotice"));
}

// Play cannot steer a match to a level score, so the second half's result is made level on its way to the
// server; what follows is the server's answer and the screens' own.
TEST_F(ArenaJourney, ALevelMatchIsADrawOnTheResultInTheSilverAndInTheHistoryInEachLanguage) {
    for (const std::string language : {"English", "Thai", "Japanese"}) {
        SCOPED_TRACE(language);
        journey.UseClient(language);
        journey.StartAsNewGuest(language);
        OpenArenaFirstTime("draw-defence-" + language);
        const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
        journey->Click("OpponentListItem(Clone)");
        journey->WaitFor("SetupTeam");
        journey->Click("BtnStartMatch");
        SkipHalf();
        journey->Click("MatchReport/Continue");
        journey->StepUntil([] {
            const auto match = World::Current().FindComponent<MatchController>();
            return match && match->GetState() == MatchController::GameState::PLAYING;
        });
        const Handle<SceneSimulation> scene = journey->WaitFor<SceneSimulation>();
        SceneSimulationState& state = scene->GetSceneState();
        ASSERT_EQ(state.Half, 2U);
        state.OnEndHalf = [send = state.OnEndHalf](HalfResult result) {
            result.Score1 = result.Score2 = std::max(result.Score1, result.Score2);
            send(result);
        };
        scene->Skip();

        // Only a win opens the reward popup; the draw's silver is paid all the same.
        See("MatchReport/Outcome/Draw", "draw-" + language, HALF_SECONDS);
        EXPECT_FALSE(journey->Find("GetRewardTemplate"));
        EXPECT_TRUE(journey->Shows(Utility::CurrentDatabase().GetText("match_draw")));
        EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver + 400);
        journey->Click("MatchReport/Continue");
        journey->StepUntil([this] { return journey->Find("MatchSuggest") || journey->Find("Arena"); });
        if (journey->Find("MatchSuggest")) {
            journey->Click("MatchSuggest/Continue");
        }
        journey->WaitFor("Arena/Opponents/Content/OpponentListItem(Clone)");
        journey->Click("History");
        See("ArenaHistory/HistoryRow(Clone)/Result/Drawn", "draw-history-" + language);
        EXPECT_TRUE(journey->Shows(Utility::CurrentDatabase().GetText("arena_result_draw")));
    }
}

TEST_F(ArenaJourney, AClearedStageIsSweptForItsRewards) {
    journey.StartAsNewGuest();
    journey.Command("clear 3");
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("StageNode(Clone)map_1_2");
    journey->StepSeconds(1);
    // A new club has the sweep tickets it starts with; the dialog offers as many rounds as they pay for.
    const uint32_t sweeps = User().GetCurrency(CurrencyType::Ticket_Sweep);
    ASSERT_GE(sweeps, 2U);
    journey->Click("Details/Sweep");
    See("SweepDialog", "sweep");
    for (uint32_t press = 0; press < sweeps; ++press) {
        journey->Click("Decrease");
    }
    journey->Click("StartSweep");
    See("GetRewardTemplate", "swept");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Ticket_Sweep), sweeps - 1);
    journey->Click("Collect");
    journey->StepSeconds(1);
    EXPECT_TRUE(journey->Find("Details/Sweep")->GetComponent<Selectable>()->Interactable());
}

}  // namespace
}  // namespace qf
