/*
 * Checks the header's currency boxes against live changes of the user data and the ticket timer.
 * The controller keeps one header for as long as that header's node lives and builds a new one on
 * the next setup after it is gone.
 */
#include <gtest/gtest.h>

#include "lobby/header/header_controller.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

using enum CurrencyType;

// The order of the fields matters: the reference and the controller are bound to parts of the
// stage, so the stage has to be declared first.
class HeaderTest : public testing::Test {
protected:
    GameStage stage;
    UserData& user = stage.game.userData;
    HeaderController controller{user, stage.game.gameTimer, stage.game.resourceLoader};
};

TEST_F(HeaderTest, FollowsTheCurrenciesUntilItGoesWithItsScene) {
    const Handle<UIHeader> first = controller.Setup({Gold});
    // While a header is alive, a second setup hands back the same one and leaves its boxes as they
    // were. That is why gold is still shown below and no silver box appears.
    EXPECT_EQ(controller.Setup({Silver}), first);
    user.SetCurrency(Gold, 1'234'567);
    EXPECT_EQ(stage.TextOf("GoldBox"), "1,234,567");
    EXPECT_FALSE(stage.Find("SilverBox"));

    first->GetNode().DestroyNow();
    // The amount changes while no header exists. The update must not reach the destroyed one, and
    // the header built next has to start from the current value.
    user.SetCurrency(Gold, 5);
    controller.Setup({Gold});
    EXPECT_EQ(stage.TextOf("GoldBox"), "5");
}

TEST_F(HeaderTest, TheTicketBoxCountsDownAndNoticesTheLastTicket) {
    user.SetCurrencyLimit(Ticket_Single, 5);
    user.SetCurrency(Ticket_Single, 4);
    // Four of five tickets with the timer running is the state in which the box shows a countdown.
    stage.game.gameTimer.SetSinglePlayerTicketTimeMax(300);
    stage.game.gameTimer.SetSinglePlayerTicketTimer(200);
    stage.Show("Kit/Window");
    controller.Setup({Silver, Ticket_Single})->SetHeaderTitle(UIHeader::HeaderPage::Both, "story_mode");

    stage.Click("TicketSingleBox");
    stage.StepSeconds(0.5F);
    EXPECT_TRUE(stage.Find("Cooldown"));
    EXPECT_TRUE(stage.Shows("next one"));
    stage.Picture("refilling");

    user.SetCurrency(Ticket_Single, 5);
    stage.game.gameTimer.SetSinglePlayerTicketTimer(0);
    // The ticket box is still open here, so one frame has to turn the countdown into the message
    // for a full stock.
    stage.Step();
    EXPECT_EQ(stage.TextOf("TicketSingleBox"), "5/5");
    EXPECT_FALSE(stage.Find("Cooldown"));
    EXPECT_TRUE(stage.Shows("All full"));
}

}  // namespace
}  // namespace qf
