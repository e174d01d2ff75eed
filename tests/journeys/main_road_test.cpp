// The road that every player takes: from a first start to a story stage's reward, and its turnings.
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/tutorial_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

/// Game time in which a half surely ends, goal celebrations included.
constexpr float HALF_SECONDS = 300;

// Looked up again on every call, so a check made after another journey.Start() reads the user data
// that is current then.
const UserData& User() {
    return Utility::CurrentUserData();
}

uint32_t Tickets() {
    return User().GetCurrency(CurrencyType::Ticket_Single);
}

// Counts from zero: 0 for a new guest, 1 once the first stage is won, 6 when stage 1-7 is next.
int NextStage() {
    return Utility::CurrentGameState().CurrentStage;
}

// Holds the journey without starting it. MainRoad calls journey.Start() itself to see the language
// and policy screens, while StoryStage starts as a new guest in its constructor.
class StoryJourney : public testing::Test {
protected:
    /// Waits for a screen, lets it come to rest, and takes its picture.
    void See(std::string_view path, std::string_view picture, float patience = Stage::PATIENCE_SECONDS) {
        // Screens that come only when a half has been played out need HALF_SECONDS as their
        // patience.
        journey->WaitFor(path, patience);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    // Has to begin in the lobby, since it presses the main menu. A test that is already on the
    // stage screen clicks KickOff alone.
    void OpenTeamWindow() {
        journey->Click("MainMenu/SinglePlayer");
        journey->Click("KickOff");
        journey->WaitFor("SetupTeam");
    }

    // Serves both halves. The controller is looked up on each step and checked for null, because
    // there may be no match yet while its scene loads.
    void WaitForKickOff() {
        journey->StepUntil([] {
            const auto match = World::Current().FindComponent<MatchController>();
            return match && match->GetState() == MatchController::GameState::PLAYING;
        });
    }

    // Skips one half, so a whole match needs two calls with MatchReport/Continue between them. It
    // does not wait for the report or the reward; the caller's next step does.
    void SkipHalf() {
        WaitForKickOff();
        journey->WaitFor<SceneSimulation>()->Skip();
    }

    // The dot starts the game, stops the server and gives commands; the arrow clicks, waits and
    // takes pictures on the screens.
    Journey journey;
};

class MainRoad : public StoryJourney, public testing::WithParamInterface<Language> {};

// Lets both halves play out instead of skipping them, then starts the game again and checks that
// the stage, silver, items and team are as they were left.
TEST_P(MainRoad, ANewPlayerWinsTheFirstStageAndKeepsIt) {
    journey.Start();
    See("SelectLanguage", "language");
    journey->Click(fmt::format("SelectLanguage/{}", LanguageButton(GetParam())));
    See("PolicyDialog", "policy");
    journey->Click("PolicyDialog/Confirm");
    See("LoginSelection", "title");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    See("CreateGuestId/StartGame", "guest");
    journey->Click("CreateGuestId/StartGame");
    See("MainMenu", "lobby");
    journey->Click("MainMenu/SinglePlayer");
    See("Singleplayer", "stages");
    journey->Click("KickOff");

    See("SetupTeam", "team");
    // This choice and the drag below are checked after the restart: Dumpling has to be in Cat_6
    // and Tofu in Cat_1.
    journey->Click("Cat_6/SmallSlot");
    See("CatSelectionWindow", "cats");
    journey->Click("CatSelectionWindow/=Dumpling");
    journey->DragOnto("Cat_1", "Cat_2");
    journey->Click("FormationButton");
    See("Item_3102", "formations");
    // The restarted game has to show this formation as "3-2-1".
    journey->Click("Item_3102");
    journey->Click("InventoryPanel/CloseButton");
    journey->Click("InstructionButton");
    See("Item_3202", "instructions");
    journey->Click("Item_3202");
    journey->Click("InventoryPanel/CloseButton");
    journey->Click("ItemButton");
    // Taken along so that the match offers MatchItem_3001. Once it has been used, two of the item
    // have to be left at the end.
    journey->Click("Item_3001");
    See("InventoryPanel", "items");
    journey->Click("InventoryPanel/CloseButton");
    journey->Click("BtnStartMatch");

    WaitForKickOff();
    journey->Click("MatchItem_3001");
    See("HUD", "first-half");
    journey->Click("SpeedAdjust");
    journey->Click("SpeedAdjust");
    See("MatchReport", "half-time", HALF_SECONDS);
    journey->Click("MatchReport/Continue");
    WaitForKickOff();
    See("HUD", "second-half");
    See("GetRewardTemplate", "reward", HALF_SECONDS);
    // Read while the reward is on screen and before Collect. The check after the restart expects
    // this same figure, so the silver is already counted here and Collect must not add it again.
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    journey->Click("Collect");
    See("MatchReport", "result");
    journey->Click("MatchReport/Continue");
    See("Singleplayer", "next-stage");
    EXPECT_EQ(NextStage(), 1);

    // The stage was already 1 before this start. Asking again after a new login shows that the
    // progress was kept and not only displayed.
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(NextStage(), 1);
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver);
    EXPECT_EQ(User().GetItemQuantityById(3001), 2U);
    journey->Click("MainMenu/TeamPreset");
    See("SetupTeam", "saved-team");
    EXPECT_EQ(journey->TextOf("FormationName"), "3-2-1");
    EXPECT_TRUE(journey->Find("Cat_6/=Dumpling") && journey->Find("Cat_1/=Tofu"));
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");
}

// The last argument names each run after its language button. Test names have to be unique and may
// hold only letters, digits and underscores, so a new button name must keep to that.
INSTANTIATE_TEST_SUITE_P(In, MainRoad, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& run) { return std::string(LanguageButton(run.param)); });

class StoryStage : public StoryJourney {
protected:
    // The test framework builds a new fixture for each test, so each one begins with its own guest
    // and no stage cleared.
    StoryStage() { journey.StartAsNewGuest(); }

    // Ends on the stage screen, not in the lobby, so another try goes on from KickOff.
    void GiveUp() {
        WaitForKickOff();
        journey->Click("HUD/Setting");
        journey->Click("SettingInSimu/Giveup");
        journey->Click("Giveup/Confirm");
        journey->WaitFor("Singleplayer");
    }
};

TEST_F(StoryStage, GivingUpCostsTheTicketAndClearsNothing) {
    const uint32_t tickets = Tickets();
    OpenTeamWindow();
    journey->Click("BtnStartMatch");
    GiveUp();
    // Asks only that tickets were spent, not how many, so a change of the price does not break the
    // test.
    EXPECT_LT(Tickets(), tickets);
    EXPECT_EQ(NextStage(), 0);
}

TEST_F(StoryStage, TooFewTicketsStartNoMatch) {
    journey.Command("clear 29");
    OpenTeamWindow();
    // Ends only because giving up does not return the tickets. With 10 tickets and a cost of 4,
    // two matches are given up (10, 6, 2) and the loop stops at 2. The cost is read from the
    // button each time, so its text has to begin with a number.
    while (Tickets() >= std::stoul(journey->TextOf("BtnStartMatch/Cost"))) {
        journey->Click("BtnStartMatch");
        GiveUp();
        journey->Click("KickOff");
        journey->WaitFor("SetupTeam");
    }
    journey->Click("BtnStartMatch");
    See("InsufficientCurrencyDialog", "too-few-tickets");
    journey->Click("InsufficientCurrencyDialog/CloseButton");
    // Leaves time for a match to load, had the press started one after all; without the wait the
    // next check could pass too early.
    journey->StepSeconds(3);
    EXPECT_TRUE(journey->Find("SetupTeam"));

    // The team window is left and opened again after the tickets arrive, so the same press is now
    // made with enough of them.
    journey.Command("story_ticket 20");
    journey->Click("HeaderBackBtn");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    WaitForKickOff();
}

TEST_F(StoryStage, TiredCatsAreRefilledBeforeTheMatch) {
    OpenTeamWindow();
    journey->Click("RefillEnergy");
    See("NoticeDialog", "all-rested");
    journey->Click("NoticeDialog/CloseButton");

    // Comes after the notice above, which appears only while no cat needs a refill.
    journey.Command("energy 5");
    // Thirty saucers are more than the refill takes, which the check for a remainder below relies
    // on.
    journey.Command("item 2001 30");
    journey->Click("Cat_2/FillEnergy");
    See("RefillEnergySelectionWindow", "one-cat");
    journey->Click("RefillEnergySelectionWindow/CloseButton");
    journey->Click("BtnStartMatch");
    // With tired cats the start button asks first. Refill leads on to the items; the dialog's
    // other way, Play, is taken in the test of a loss with tired cats.
    See("EnergyPenaltyDialog", "tired");
    journey->Click("EnergyPenaltyDialog/Refill");
    See("UseItemDialog", "items");
    // Each figure is how many of that item the refill takes: the bottles first, then the saucers.
    const uint32_t bottles = User().GetItemQuantityById(2002);
    const uint32_t saucers = User().GetItemQuantityById(2001);
    const std::string bottlesShown = journey->TextOf("UseItemDialog/Slot#0/Quantity/Label");
    const std::string saucersShown = journey->TextOf("UseItemDialog/Slot#1/Quantity/Label");
    journey->Click("UseButton");
    journey->StepSeconds(1);
    EXPECT_EQ(std::to_string(bottles - User().GetItemQuantityById(2002)), bottlesShown);
    // If 30 saucers have become 18, the dialog must have shown "12". Counts and labels are
    // therefore both read before UseButton is pressed.
    EXPECT_EQ(std::to_string(saucers - User().GetItemQuantityById(2001)), saucersShown);
    EXPECT_GT(User().GetItemQuantityById(2001), 0U) << "only what the cats need is taken";
    EXPECT_FALSE(journey->Find("FillEnergy"));
    for (uint32_t slot = 0; slot < Qen::Const::MAX_PLAYER; ++slot) {
        EXPECT_EQ(User().GetCatSlotEnergy(slot), Qen::Const::CAT_MAX_ENERGY) << slot;
    }
    journey->Click("BtnStartMatch");
    WaitForKickOff();
}

// A new club takes Push Forward, which its lessons name, into stage 1-7 and wins Short Passes there. Play
// cannot promise the win, so a result short of one is made a win on its way to the server.
TEST_F(StoryStage, ANewClubTakesPushForwardIntoStageSevenAndWinsShortPasses) {
    constexpr uint32_t PUSH_FORWARD = 3202;
    constexpr uint32_t SHORT_PASSES = 3204;
    constexpr int STAGE_SEVEN = 6;
    journey.Command("clear 6");
    OpenTeamWindow();
    EXPECT_EQ(NextStage(), STAGE_SEVEN);
    journey->Click("InstructionButton");
    See(fmt::format("Item_{}", PUSH_FORWARD), "stage-seven-tactics");
    // Not on offer yet: it is this stage's reward, and the last step finds it in the same panel.
    EXPECT_FALSE(journey->Find(fmt::format("Item_{}", SHORT_PASSES)));
    journey->Click(fmt::format("Item_{}", PUSH_FORWARD));
    journey->Click("InventoryPanel/CloseButton");

    Lifetime listener;
    std::vector<uint32_t> played;
    // Added before the start button is pressed, because the kick-off message would otherwise pass
    // unheard and leave the list empty.
    journey.GetGame().GetNetwork().GetReceiver().OnStart1stHalf.Add(
        &listener,
        [&](uint32_t, const wire::InGameTeam& team, const auto&...) { played = team.instruction; });
    journey->Click("BtnStartMatch");
    SkipHalf();
    // The team in the message lists instructions by their value in the game data, not by unique
    // id, so 3202 is converted before it is compared.
    const auto valueOf = [](uint32_t unique) {
        return static_cast<uint32_t>(Utility::CurrentDatabase().GetValueFromUniqueId(unique));
    };
    EXPECT_EQ(played, std::vector<uint32_t>{valueOf(PUSH_FORWARD)});
    journey->Click("MatchReport/Continue");
    WaitForKickOff();
    // Taken after the second kick-off, so that the change touches this half's state, and before
    // Skip(), which brings the half to its end.
    SceneSimulationState& state = journey->WaitFor<SceneSimulation>()->GetSceneState();
    // The capture copies the old callback before the new one replaces it, so the wrapper passes
    // the result on and does not call itself. A 1-2 becomes 3-2 and a 2-2 becomes 3-2, while a 4-1
    // stays as it is.
    state.OnEndHalf = [send = state.OnEndHalf](HalfResult result) {
        result.Score1 = std::max(result.Score1, result.Score2 + 1);
        send(result);
    };
    journey->WaitFor<SceneSimulation>()->Skip();
    See("GetRewardTemplate/Collect", "stage-seven-won", HALF_SECONDS);
    journey->Click("Collect");
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    EXPECT_EQ(NextStage(), STAGE_SEVEN + 1);

    journey->Click("KickOff");
    journey->Click("InstructionButton");
    See(fmt::format("Item_{}", SHORT_PASSES), "stage-eight-tactics");
}

TEST_F(StoryStage, ALossIsFollowedByAdvice) {
    // Nothing forces the loss: it rests on a new guest's team being too weak for a stage this far
    // into the story.
    journey.Command("clear 29");
    OpenTeamWindow();
    See("SetupTeam", "outmatched");
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->Click("MatchReport/Continue");
    SkipHalf();
    See("MatchReport", "lost");
    journey->Click("MatchReport/Continue");
    See("MatchSuggest", "advice");
    journey->Click("MatchSuggest/Continue");
    journey->WaitFor("Singleplayer");
    // The number is not the total of cleared stages: after "clear 29" it reads 9, and the loss
    // leaves it there.
    EXPECT_EQ(NextStage(), 9);
}

TEST_F(StoryStage, ALossWithTiredCatsSaysSoAndLeadsToTheMilk) {
    journey.Command("clear 29");
    journey.Command("energy 5");
    OpenTeamWindow();
    journey->Click("BtnStartMatch");
    // Plays on without a refill, so the cats are still tired when the advice is chosen.
    journey->Click("EnergyPenaltyDialog/Play");
    SkipHalf();
    journey->Click("MatchReport/Continue");
    SkipHalf();
    journey->Click("MatchReport/Continue");

    See("MatchSuggest", "tired-advice");
    EXPECT_TRUE(journey->Shows("Your cats are tired."));
    journey->Click("=Buy milk");
    journey->WaitFor("Shop/shop_112");
    EXPECT_FALSE(journey->Find("MatchSuggest"));
}

TEST_F(StoryStage, ARestartAtHalfTimeResumesInTheTeamScene) {
    OpenTeamWindow();
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->WaitFor("MatchReport");
    // Read once the match has been paid for, so the last check shows that resuming it costs no
    // second ticket.
    const uint32_t tickets = Tickets();

    journey.Start();
    See("SetupTeam/ScorePanel", "half-time");
    journey->DragOnto("Cat_6", "Cat_4");
    // The button now starts the second half, so a single SkipHalf() finishes the match.
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->Click("Collect");
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    EXPECT_EQ(NextStage(), 1);
    EXPECT_GE(Tickets(), tickets);
}

TEST_F(StoryStage, AServerThatRestartsAtHalfTimeAndBeforeTheResultGrantsTheRewardOnce) {
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    OpenTeamWindow();
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->WaitFor("MatchReport");
    // The game itself keeps running with the report open; only the server is replaced, and it has
    // to know the match again when Continue is pressed.
    journey.StopServer();
    journey.StartServer();
    journey->Click("MatchReport/Continue");
    WaitForKickOff();

    // The half ends while the server is away: its result waits for the player's return.
    journey.StopServer();
    journey->WaitFor<SceneSimulation>()->Skip();
    See("FetalErrorDialog/Confirm", "result-offline", HALF_SECONDS);
    // No reward may be shown before the server has received the result.
    EXPECT_FALSE(journey->Find("GetRewardTemplate"));
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    See("GetRewardTemplate", "reward-after-restart");
    journey->Click("Collect");
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    const uint32_t rewarded = User().GetCurrency(CurrencyType::Silver);
    // The first stage gives 500 silver.
    EXPECT_EQ(rewarded, silver + 500);

    // Dropped once more around the result, the next login finds that reward there once.
    journey.StopServer();
    journey.StartServer();
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(NextStage(), 1);
    // Equality catches both faults: a reward granted twice and a reward lost with the server.
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), rewarded);
}

TEST_F(StoryStage, AServerThatRestartsWhileThePlayerIsInTheLobbyIsFoundAgainAndTheStageGivesItsReward) {
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    const uint32_t tickets = Tickets();
    journey.StopServer();
    // IsConnecting() stays true until the game notices that the server is gone. Without this wait
    // the lobby could be pictured while it still believes in the old connection.
    journey->StepUntil([&] { return !journey.GetGame().GetNetwork().IsConnecting(); });
    journey->StepSeconds(5);
    See("MainMenu", "lobby-offline");
    journey.StartServer();
    OpenTeamWindow();
    // Pressed before the game has found the server again: the player hears of it and can try again.
    ASSERT_FALSE(journey.GetGame().GetNetwork().IsConnecting());
    journey->Click("BtnStartMatch");
    See("FetalErrorDialog/Confirm", "play-offline");
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver);
    EXPECT_EQ(Tickets(), tickets);
    journey->Click("FetalErrorDialog/Confirm");
    // The retry has to wait until the game is back in touch, or the next press would meet the same
    // dialog.
    journey->StepUntil([&] { return journey.GetGame().GetNetwork().IsConnecting(); });
    journey->Click("HeaderBackBtn");
    journey->Click("KickOff");
    // Logged in again, the player's tickets are the server's: the press that found no connection cost none.
    EXPECT_EQ(Tickets(), tickets);
    journey->Click("BtnStartMatch");
    SkipHalf();
    journey->Click("MatchReport/Continue");
    SkipHalf();
    journey->Click("Collect");
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    EXPECT_EQ(NextStage(), 1);
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), silver + 500);
}

TEST_F(StoryStage, AServerThatRestartsInTheFirstHalfLetsTheMatchGoOnAndGrantsTheRewardOnce) {
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    OpenTeamWindow();
    journey->Click("BtnStartMatch");
    WaitForKickOff();
    journey->StepSeconds(10);
    journey.StopServer();
    journey->StepSeconds(5);
    journey.StartServer();
    journey->StepSeconds(5);
    See("CameraSwitch", "first-half-after-restart");
    // Losing the server and its return must both leave the half running, since play goes on in the
    // game without it.
    EXPECT_EQ(journey->WaitFor<MatchController>()->GetState(), MatchController::GameState::PLAYING);

    // Away again as the half ends: half-time waits for the server's return.
    journey.StopServer();
    journey->WaitFor<SceneSimulation>()->Skip();
    See("FetalErrorDialog/Confirm", "half-time-offline", HALF_SECONDS);
    journey.StartServer();
    journey->Click("FetalErrorDialog/Confirm");
    // The report opens only after the confirmed retry has reached the server, so this click also
    // shows that the first half's result arrived.
    journey->Click("MatchReport/Continue");
    SkipHalf();
    journey->Click("Collect");
    journey->Click("MatchReport/Continue");
    journey->WaitFor("Singleplayer");
    const uint32_t rewarded = User().GetCurrency(CurrencyType::Silver);
    EXPECT_EQ(rewarded, silver + 500);

    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(NextStage(), 1);
    EXPECT_EQ(User().GetCurrency(CurrencyType::Silver), rewarded);
}

}  // namespace
}  // namespace qf
