/*
 * Checks the sweep, which replays a cleared stage for several rounds at once. The tests follow it
 * from the button in the stage details through the dialog to the request, and then play the
 * server's answer by invoking the receiver's event. The button is the state to watch: it shuts
 * when the dialog opens and reopens after a cancel or once the rewards arrive.
 */
#include <gtest/gtest.h>

#include "engine/canvas/toggle.h"
#include "lobby/story/sweep.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using enum CurrencyType;
constexpr uint32_t SWEEP = 5005;

// The recorder is declared after the stage, so it is created once the stage stands and goes before
// it.
class SweepTest : public testing::Test {
protected:
    explicit SweepTest(Language language = Language::en) : stage(language) {}

    // Tickets and progress are set before the entry. Progress 3 means that 1-1 to 1-3 are won and
    // 1-4 is next, so the 1-2 selected here is a stage that may be swept.
    void EnterWith(uint32_t storyTickets, uint32_t sweepTickets) {
        stage.game.userData.SetCurrency(Ticket_Single, storyTickets);
        stage.game.userData.SetCurrency(Ticket_Sweep, sweepTickets);
        stage.game.gameState.SetSinglePlayerData("map1", 3);
        stage.Enter(SceneLobby::OpenedUI::SINGLE_PLAYER);
        stage.Click("StageNode(Clone)map_1_2");
        stage.Settle();
    }

    // Looks the button up without waiting, so the details panel has to be on screen already.
    bool SweepIsOpen() { return stage.Find("Details/Sweep")->GetComponent<Selectable>()->Interactable(); }

    LobbyStage stage;
    test::RequestRecorder requests;
};

TEST_F(SweepTest, TheDialogOpensOnTheMostRoundsAndStaysWithinThem) {
    stage.game.dialogBuilder.Open<UISweep>(
        DialogBuilder::Prefix + "SweepDialog",
        UISweep::Param{
            .Stage = 0, .SingleplayerTicketAmount = 10, .SingleplayerTicketCost = 3, .SweepTicketAmount = 5});
    const Handle<UISweep> dialog = stage.WaitFor<UISweep>();
    stage.Settle();
    // Ten story tickets at 3 a round pay for three rounds and five sweep tickets for five; the
    // smaller number wins. Three rounds then cost 9 story tickets.
    EXPECT_EQ(dialog->Rounds(), 3);
    EXPECT_EQ(stage.TextOf("Cost/StoryTickets/Label"), "9");
    EXPECT_EQ(stage.TextOf("Rounds"), "3 rounds");
    stage.Click("Increase");
    EXPECT_EQ(dialog->Rounds(), 3);
    // One press more than is needed to go from 3 to below 1, so the lower end is tested too.
    for (int i = 0; i < 4; ++i) {
        stage.Click("Decrease");
    }
    EXPECT_EQ(dialog->Rounds(), 1);
    EXPECT_EQ(dialog->SingleTickets(), 3);
    stage.Type("RoundField", "2");
    // The typed number is confirmed with Return before the rounds and the price are read.
    stage.Press(Key::Return);
    EXPECT_EQ(dialog->Rounds(), 2);
    EXPECT_EQ(stage.TextOf("Cost/SweepTickets/Label"), "2");
}

TEST_F(SweepTest, NothingToPayWithOrAFreeStageOpensNoDialog) {
    // The arguments are story tickets, cost per round and sweep tickets. A cost of 0 gives no
    // rounds at all, which also keeps the cost from being used as a divisor.
    EXPECT_EQ(UISweep::MaxRound(10, 0, 5), 0);
    // Two tickets do not cover one round at 3, however many sweep tickets there are.
    EXPECT_EQ(UISweep::MaxRound(2, 3, 5), 0);
    EnterWith(10, 0);
    stage.Click("Details/Sweep");
    stage.WaitFor("TextCustomDialog");
    EXPECT_EQ(stage.TextOf("TextCustomDialog/Content"),
              "You need a sweep ticket and enough story tickets for one round.");
    EXPECT_FALSE(stage.Find("SweepDialog"));
    // A refusal must leave the button usable, as no answer will come to reopen it.
    EXPECT_TRUE(SweepIsOpen());
}

TEST_F(SweepTest, AStageNotYetClearedCannotBeSwept) {
    EnterWith(10, 5);
    // 1-4 is the next stage to play with progress 3. It can be selected, but it has no win to
    // repeat.
    stage.Click("StageNode(Clone)map_1_4");
    stage.Settle();
    stage.Click("Details/Sweep");
    stage.WaitFor("NoticeDialog");
    EXPECT_FALSE(stage.Find("SweepDialog"));
}

TEST_F(SweepTest, TheRequestCarriesTheRoundsAndTheRewardsShow) {
    EnterWith(10, 2);
    stage.Click("Details/Sweep");
    stage.WaitFor("SweepDialog");
    EXPECT_FALSE(SweepIsOpen());
    stage.Picture("sweep");
    stage.Click("StartSweep");
    // The 2 is the number of rounds: the dialog opens on the most possible, and two sweep tickets
    // allow no more than two.
    EXPECT_EQ(requests.Take().at(0), (test::RequestRecorder::Request{SWEEP, 1, 2, 0}));
    stage.WaitUntilGone("SweepDialog");
    // The dialog is gone but the answer is still due, so the button stays shut against a second
    // request.
    EXPECT_FALSE(SweepIsOpen());

    stage.game.receiver.OnEndGameSweep.Invoke(wire::RewardResult{.silver = 800});
    stage.WaitFor("GetRewardTemplate");
    EXPECT_TRUE(SweepIsOpen());
    // The handler must remove itself after one answer. If it stayed, the next sweep would add
    // another and one result would be handled twice.
    EXPECT_FALSE(stage.game.receiver.OnEndGameSweep.HasHandlers());
}

TEST_F(SweepTest, ClosingTheDialogGivesTheButtonBack) {
    EnterWith(10, 2);
    stage.Click("Details/Sweep");
    stage.WaitFor("SweepDialog");
    stage.Click("SweepDialog/CloseButton");
    stage.WaitUntilGone("SweepDialog");
    EXPECT_TRUE(SweepIsOpen());
    EXPECT_TRUE(requests.Take().empty());
}

// TEST_F builds its fixture without arguments, so another language needs a class that passes it
// on.
class SweepInThai : public SweepTest {
protected:
    SweepInThai() : SweepTest(Language::th) {}
};

TEST_F(SweepInThai, LooksRight) {
    EnterWith(10, 2);
    stage.Click("Details/Sweep");
    stage.WaitFor("SweepDialog");
    stage.Settle();
    stage.Picture("sweep");
}

}  // namespace
}  // namespace qf
