// What the lobby does itself on entry and with the server's pushes: the terms, the shop, purchases and the
// inventory-full dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/window_controller.h"
#include "shop/window/shop_window.h"
#include "tests/lobby/flows/lobby_stage.h"
#include "tests/net/support/log_lines.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

using enum SceneLobby::OpenedUI;

// Each test gets its own stage but enters the lobby itself, because some have to prepare the
// player's data first.
class LobbyPushes : public testing::Test {
protected:
    // Pushes an empty shop and steps until UIShop is the current window, then lets its opening
    // animation end so that the following clicks reach it.
    void OpenShop() {
        stage.game.receiver.OnShop.Invoke({}, {}, {}, 0);
        stage.StepUntil([] { return static_cast<bool>(WindowController::GetCurrentUI<UIShop>()); });
        stage.Settle();
    }

    LobbyStage stage;
};

TEST_F(LobbyPushes, ClosingTheShopBringsBackTheWindowItWasOpenedOver) {
    // Both rounds share one stage, so the second enters the main menu from a lobby that has
    // already opened and closed a shop.
    for (const auto& [window, name] : {std::pair{SINGLE_PLAYER, "Singleplayer"}, {MAIN, "MainMenu"}}) {
        SCOPED_TRACE(name);
        stage.Enter(window);
        stage.WaitFor(name);
        OpenShop();
        EXPECT_FALSE(stage.Find(name));
        stage.Click("HeaderBackBtn");
        stage.WaitFor(name);
        stage.Settle();
        EXPECT_FALSE(WindowController::GetCurrentUI<UIShop>());
    }
}

TEST_F(LobbyPushes, ARewardOfAPurchaseIsAnnouncedOnOneBannerInTurn) {
    stage.Enter(MAIN);
    // Two purchases arrive back to back, yet half a second after the banner appears there must
    // still be a single Announce node.
    stage.game.receiver.OnBatch.Invoke({});
    stage.game.receiver.OnBatch.Invoke({});
    stage.WaitFor("Announce");
    stage.StepSeconds(0.5F);
    EXPECT_TRUE(stage.Shows(LocalizedTextCenter::GetText("iap_receive_reward")));
    stage.Picture("reward announced");
    EXPECT_EQ(stage.FindAll("Announce").size(), 1);
}

TEST_F(LobbyPushes, TheShopsCheckKeepsOnlyTheLastCloseActionForTheNextFullInventory) {
    const Handle<SceneLobby> lobby = stage.Enter(MAIN);
    int ran = 0;
    int first = 0;
    int second = 0;
    // With room in the inventory the feature runs at once, so ran reaches 2 before any push. The
    // close action is stored instead, and the second call replaces the first one's.
    lobby->CheckInventoryActiveFeature(
        0, [&] { ++ran; }, [&] { ++first; });
    lobby->CheckInventoryActiveFeature(
        0, [&] { ++ran; }, [&] { ++second; });
    EXPECT_EQ(ran, 2);
    // The stored action is used up by the first dialog that closes: after two pushes second is 1,
    // not 2, and first stays 0.
    for (int push = 0; push < 2; ++push) {
        stage.game.receiver.OnDialogInventoryFull.Invoke(0, 1, 0);
        stage.Click("InventoryFullDialog/CloseButton");
        stage.WaitUntilGone("InventoryFullDialog");
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(LobbyPushes, TheDaysOffersAreClearedOnceTheLobbyHasOfferedThem) {
    stage.game.userData.SetDailyPromotion({wire::ShopPromotion{}, wire::ShopPromotion{}});
    // Starts listening after the two offers are set, so the lines checked below come from entering
    // the lobby and not from this preparation.
    test::LogLines lines(LogType::Log);
    stage.Enter(MAIN);
    stage.WaitFor("MainMenu");
    EXPECT_TRUE(stage.game.userData.GetDailyPromotion().empty());
    const std::vector<std::string> logged = lines.Take();
    EXPECT_THAT(logged, testing::Contains("Clear daily promotions count: 0"));
    EXPECT_THAT(logged, testing::Not(testing::Contains("Add new daily promotions")));
}

TEST(LobbyPolicy, TheTermsStayAboveTheMenuThatOpensAfterThem) {
    LobbyStage stage;
    // Has to follow the stage's construction, which marks the terms as accepted; deleting the key
    // earlier would be undone and no PolicyDialog would open.
    Prefs::DeleteKey("accept_policy");
    // Past the fifth stage, where the arena opens.
    stage.game.gameState.SetSinglePlayerData("map1", 5);
    stage.Enter(MAIN);
    stage.WaitFor("MainMenu/MultiPlayer");
    // The button is already on screen, but the dialog lies over it and takes the touch until the
    // terms are confirmed.
    EXPECT_FALSE(stage.CanTouch("MainMenu/MultiPlayer"));
    stage.Click("PolicyDialog/Confirm");
    stage.WaitUntilGone("PolicyDialog");
    EXPECT_TRUE(stage.CanTouch("MainMenu/MultiPlayer"));
}

}  // namespace
}  // namespace qf
