// Buying in the shop: with gold and silver, and from the store, whose purchases reach the player once.
#include <gmock/gmock.h>

#include "core/loading/format.h"
#include "core/state/services.h"
#include "engine/canvas/text.h"
#include "net/client/network_helper.h"
#include "platform/deployment/deployment.h"
#include "shop/purchases/remote_shop_iap.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

// Reads the live user data on every call, so a test must keep the number it wants to compare with.
// The result is unsigned: a difference such as later minus earlier wraps to a huge number if the
// balance has fallen.
uint32_t Balance(CurrencyType type) {
    return Utility::CurrentUserData().GetCurrency(type);
}

/// Each journey is played in every language of the game, so that every window is seen in each.
class ShopJourney : public testing::TestWithParam<const char*> {
protected:
    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    // Needs the lobby's main menu on screen. It returns once row 1 exists, so callers can click
    // the gold rows by their ids straight away.
    void OpenShop() {
        journey->Click("MainMenu/Shop");
        journey->WaitFor("Shop/shop_1");
        journey->StepSeconds(1);
    }

    // Waits for the window to go, because the next purchase's wait would otherwise be met by the
    // old window. It suits one reward at a time; with two open, the last wait would not end after
    // a single Collect.
    void CollectReward() {
        journey->WaitFor("GetRewardTemplate");
        journey->StepSeconds(1);
        journey->Click("GetRewardTemplate/Collect");
        journey->WaitUntilGone("GetRewardTemplate");
    }

    /// A row bought with gold or silver asks first.
    void BuyRow(std::string_view row) {
        // The row "shop_103" becomes the path "shop_103/Button". The method returns right after
        // Confirm, so the caller has to wait for what follows: a reward, or the dialog about too
        // little gold.
        journey->Click(std::string(row) + "/Button");
        journey->Click("ConfirmDialog/Confirm");
    }

    // GoogleTest builds a new fixture for each test and parameter, so no purchase or balance
    // carries over between tests or languages.
    Journey journey;
};

TEST_P(ShopJourney, GoldFromTheStoreArrivesAndACancelledOrFailedPurchaseChangesNothing) {
    journey.StartAsNewGuest(GetParam());
    OpenShop();
    journey->Picture("shop");
    const uint32_t gold = Balance(CurrencyType::Gold);

    journey->Click("shop_1/Button");
    See("PurchasePrompt", "store-sheet");
    journey->Click("PurchasePrompt/Confirm");
    // The expected text comes from the game's own text table, so the same check holds in all three
    // languages.
    journey->StepUntil([&] { return journey->Shows(LocalizedTextCenter::GetText("iap_purchase_success")); });
    journey->StepSeconds(1);
    journey->Picture("thanks");
    CollectReward();
    // Row 1 gives 60 gold. The same sum is checked again at the end, which shows that the
    // cancelled and the failed purchase neither added nor took gold.
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 60);

    journey->Click("shop_2/Button");
    journey->Click("PurchasePrompt/Cancel");
    See("NoticeDialog", "cancelled");
    EXPECT_TRUE(journey->Shows(LocalizedTextCenter::GetText("iap_purchase_cancel")));
    journey->Click("NoticeDialog/CloseButton");

    // With this outcome the test goes straight from the row to the notice; there is no store
    // prompt to confirm.
    journey.Sdks().billing.outcome = sdk::Outcome::Failed;
    journey->Click("shop_2/Button");
    See("NoticeDialog", "unavailable");
    EXPECT_TRUE(journey->Shows(LocalizedTextCenter::GetText("iap_purchase_error")));
    journey->Click("NoticeDialog/CloseButton");
    journey.Sdks().billing.outcome = sdk::Outcome::Succeeded;
    journey->StepSeconds(1);
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 60);
    // The row must take touches again, so that the player can retry after a refusal.
    EXPECT_TRUE(journey->CanTouch("shop_2/Button"));
}

TEST_P(ShopJourney, APurchaseCutOffFromThePaymentServerArrivesOnceAfterARestart) {
    // The working address is kept for the restart below. The dead one has to be in place before
    // the game starts, so that the purchase is made against it.
    const std::string payment = journey.ClientDeployment().addresses.payment;
    journey.ClientDeployment().addresses.payment = "http://127.0.0.1:9";
    journey.StartAsNewGuest(GetParam());
    const uint32_t gold = Balance(CurrencyType::Gold);
    OpenShop();
    journey->Click("shop_3/Button");
    journey->Click("PurchasePrompt/Confirm");
    // Nothing appears on screen that could be waited for when gold does not arrive, so a fixed
    // time has to pass before the balance is checked.
    journey->StepSeconds(3);
    EXPECT_EQ(Balance(CurrencyType::Gold), gold);

    // The store still holds the purchase, and posts its receipt again at the next start.
    journey.ClientDeployment().addresses.payment = payment;
    journey.Start();
    journey.WaitForLobby();
    // The match is exact: row 3 gives 650, and a receipt credited twice at once would jump to
    // 1,300 and never meet it.
    journey->StepUntil([&] { return Balance(CurrencyType::Gold) == gold + 650; });

    // One more start shows that the delivered purchase is closed: a receipt handled again would
    // bring a reward window or raise the gold above 650.
    journey.Start();
    journey.WaitForLobby();
    journey->StepSeconds(3);
    EXPECT_FALSE(journey->Find("GetRewardTemplate"));
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 650);
}

TEST_P(ShopJourney, ADailyRowSellsOutAndTooLittleGoldLeadsToTheShop) {
    journey.StartAsNewGuest(GetParam());
    OpenShop();
    // The box says how much the row gives (3,000 silver), as its card does.
    journey->Click("shop_101/Button");
    See("ConfirmDialog", "buy-box");
    EXPECT_THAT(journey->TextOf("ConfirmDialog/Content"), testing::HasSubstr("3,000"));
    EXPECT_THAT(journey->TextOf("shop_101/Title"), testing::HasSubstr("3,000"));
    journey->Click("ConfirmDialog/Cancel");
    journey->WaitUntilGone("ConfirmDialog");
    // Three buys use up the row's limit. The silver is read anew in each round, so the difference
    // is what that one buy gave and not the running total.
    for (int bought = 1; bought <= 3; ++bought) {
        const uint32_t silver = Balance(CurrencyType::Silver);
        BuyRow("shop_103");
        CollectReward();
        // The card says how much each buy gives.
        EXPECT_THAT(journey->TextOf("shop_103/Title"),
                    testing::HasSubstr(Utility::NumberFormat(Balance(CurrencyType::Silver) - silver)));
    }
    EXPECT_EQ(journey->TextOf("shop_103/Remain/Label"), LocalizedTextCenter::GetText("shop_item_soldout"));
    // A sold-out button is still found in the tree, so its component is asked whether it can be
    // pressed.
    EXPECT_FALSE(journey->Find("shop_103/Button")->GetComponent<ButtonManager>()->IsInteractable());
    // The tag reads at full size, clear of the countdown beside it (its clock included).
    const Handle<Text> soldOut = journey->Find("shop_103/Remain/Label")->GetComponent<Text>();
    // Text that asks for more width than its node has would have to be drawn smaller.
    EXPECT_LE(soldOut->PreferredWidth(), soldOut->GetNode().Size().x) << soldOut->GetText() << " is shrunk";
    ASSERT_TRUE(journey->Find("shop_103/Timer"));
    const Rect tag = journey->Find("shop_103/Remain")->WorldRect();
    for (const char* part : {"shop_103/Timer", "shop_103/Timer/Icon"}) {
        // The area is zero as soon as either side is, so parts that merely touch pass: an overlap
        // of 12 by 0 counts as none.
        const Vec2 common = tag.Intersect(journey->Find(part)->WorldRect()).size;
        EXPECT_EQ(common.x * common.y, 0) << part;
    }
    journey->Picture("sold-out");

    journey->Click("TabFusion");
    journey->StepSeconds(1);
    journey->Picture("supplies");

    journey->Click("TabOutfit");
    journey->StepSeconds(1);
    BuyRow("shop_121");
    CollectReward();
    journey->Picture("outfits");
    const uint32_t gold = Balance(CurrencyType::Gold);
    // Guards the refusal below: with more gold the purchase could go through and the dialog would
    // never come. It stops the test here instead of at a long wait.
    ASSERT_LT(gold, 150U);
    BuyRow("shop_123");
    See("InsufficientCurrencyDialog", "too-little-gold");
    EXPECT_EQ(Balance(CurrencyType::Gold), gold);
    journey->Click("InsufficientCurrencyDialog/Shop");
    journey->WaitUntilGone("InsufficientCurrencyDialog");
    journey->StepSeconds(1);
    // The outfit tab was open before, so a touchable row 1 proves that the dialog's button
    // switched to the gold rows.
    EXPECT_TRUE(journey->CanTouch("shop_1/Button"));

    journey->Click("TabFurniture");
    journey->StepSeconds(1);
    // What a piece adds to the house reads on chips that stay within its card, their icons included.
    const std::vector<Handle<Node>> bonuses = journey->FindAll("Generators");
    // Without this, an empty list would let the loops below pass with nothing checked.
    EXPECT_FALSE(bonuses.empty());
    for (const Handle<Node>& row : bonuses) {
        const Rect card = row->Parent()->WorldRect();
        for (const Handle<Node>& chip : row->Children()) {
            if (!chip->IsActive()) {
                continue;
            }
            // Only left and right edges are compared. On a card from 100 to 300, an icon that
            // starts at 98 fails even if its chip starts at 101.
            for (const Rect& part : {chip->WorldRect(), chip->Find("Icon")->WorldRect()}) {
                EXPECT_GE(part.min.x, card.min.x) << row->Parent()->name;
                EXPECT_LE(part.Max().x, card.Max().x) << row->Parent()->name;
            }
        }
    }
    // Each tab's name reads at full size beside its icon.
    for (const char* tab : {"TabMoney", "TabFusion", "TabOutfit", "TabFurniture"}) {
        for (const char* label : {"OnLabel", "OffLabel"}) {
            const Handle<Node> node = journey->Find(std::string(tab) + "/" + label);
            // A label that is not found is passed over, so a tab need not have both of them
            // present.
            if (node) {
                const Handle<Text> name = node->GetComponent<Text>();
                EXPECT_LE(name->PreferredWidth(), node->Size().x) << name->GetText() << " is shrunk";
            }
        }
    }
    journey->Picture("furniture");

    // Resized last, so that the measurements above are all taken at the journey's usual size.
    journey->Resize({800, 600});
    journey->Click("TabFusion");
    journey->StepSeconds(1);
    journey->Picture("supplies-800x600");
}

TEST_P(ShopJourney, ALateStoreAnswerCountsTheRowOfItsOwnProduct) {
    journey.StartAsNewGuest(GetParam());
    const uint32_t gold = Balance(CurrencyType::Gold);
    std::vector<std::pair<uint32_t, bool>> results;
    RemoteShopIap& shopIap = Utility::CurrentRemoteShopIap();
    // Declared after the results, so it is destroyed before the vector that the callback writes
    // to.
    const Lifetime watcher;
    shopIap.SubscribeShopBuyResult(
        watcher, [&](uint32_t shopId, bool success) { results.emplace_back(shopId, success); });
    OpenShop();

    // The second row is asked for while the store still waits on the first.
    journey->Click("shop_1/Button");
    journey->WaitFor("PurchasePrompt");
    // The second purchase is sent from code instead of through its button, so the row is marked as
    // pending here by hand. The end of the test checks that the mark is cleared.
    shopIap.AddShopItemPending(2);
    NetworkHelper::SendShopIAPBuy(2);
    journey->StepUntil([&] { return journey->FindAll("PurchasePrompt/Confirm").size() == 2; });
    journey->Click("PurchasePrompt/Confirm");
    // Waits until one prompt has left, so that the next click cannot land on the one already
    // confirmed.
    journey->StepUntil([&] { return journey->FindAll("PurchasePrompt/Confirm").size() == 1; });
    journey->Click("PurchasePrompt/Confirm");
    // Each purchase brings its own reward.
    for (size_t left = 2; left > 0; --left) {
        // Counts 2, then 1: both rewards must be open together before the first is collected, and
        // each Collect must close just one.
        journey->StepUntil([&] { return journey->FindAll("GetRewardTemplate/Collect").size() == left; });
        journey->StepSeconds(1);
        journey->Click("GetRewardTemplate/Collect");
    }
    journey->WaitUntilGone("GetRewardTemplate");
    journey->StepSeconds(1);
    journey->Picture("both-bought");
    // The order of the answers is left open, but the pairs must match exactly: row 2 reported
    // twice and row 1 not at all would fail.
    EXPECT_THAT(results, testing::UnorderedElementsAre(std::pair(1U, true), std::pair(2U, true)));
    EXPECT_FALSE(shopIap.IsPendingPurchase(1));
    EXPECT_FALSE(shopIap.IsPendingPurchase(2));
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 60 + 250);
}

// The parameter also becomes the end of the test's name, as in "/Thai" instead of "/1". GoogleTest
// needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(In, ShopJourney, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
