/*
 * Drives the shop's purchase handling with a provider that does nothing until the test ends a
 * purchase by Succeed or Fail. A round starts when the player asks for a shop row and the server
 * names its product; the request then passes through the remote store to the provider. The outcome
 * travels back the same way, ends the row's pending state, may change its remaining count, and is
 * reported to the subscriber in results. Failures may also open a notice dialog.
 */
#include <gmock/gmock.h>

#include "shop/purchases/remote_shop_iap.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

using Vusk::IAP::PurchaseDetails;
using Vusk::IAP::PurchaseFailedType;
using Vusk::IAP::PurchaseFailure;
using Results = std::vector<std::pair<uint32_t, bool>>;

constexpr auto GOLD = "com.harvo.quillfen.gold_t1";       // shop row 1, unlimited
constexpr auto STARTER = "com.harvo.quillfen.newbie_t1";  // shop row 7, once per player

/// A store that is ready at once and whose purchases end when the test says so.
class ScriptedStore : public Vusk::IAP::IIAPProvider {
public:
    Event<>& OnReady() override { return ready; }
    Event<>& OnRestored() override { return restored; }
    Event<>& OnRestoreFailed() override { return restoreFailed; }
    Event<const PurchaseDetails&>& OnPurchased() override { return purchased; }
    Event<const PurchaseFailure&>& OnPurchaseFailed() override { return failed; }
    Event<>& OnPurchaseDeferred() override { return deferred; }
    bool IsReady() const override { return true; }
    std::optional<Vusk::IAP::ProductDetails> GetProductDetails(const std::string& productId) const override {
        return Vusk::IAP::ProductDetails{.ProductId = productId, .Price = "฿35.00"};
    }
    // Only records the request, so a row stays pending until the test decides the outcome.
    void Purchase(const std::string& productId) override { asked.push_back(productId); }
    void SetGameUserAndServerId(const std::string&, int) override {}
    void Setup(const std::string&, const std::vector<std::string>&,
               const std::vector<std::string>&) override {}

    // Raises the success event synchronously; the shop has handled it by the time this returns.
    void Succeed(const std::string& productId) {
        purchased.Invoke(PurchaseDetails(productId, "1", "k", "t", "s", false));
    }
    // The fixed error text lets the tests tell which notices include the provider's message.
    void Fail(const std::string& productId, PurchaseFailedType type) {
        failed.Invoke(PurchaseFailure{.productId = productId, .type = type, .error = "declined"});
    }

    std::vector<std::string> asked;

private:
    // The base class hands these out by reference, so subscribers hold on to the store's own
    // events.
    Event<> ready, restored, restoreFailed, deferred;
    Event<const PurchaseDetails&> purchased;
    Event<const PurchaseFailure&> failed;
};

class RemoteShopIapTest : public testing::Test {
protected:
    RemoteShopIapTest() {
        // Runs after all members are built, and must come before any purchase, since it connects
        // the remote to the scripted store.
        remote.Setup({.Provider = &store, .GameId = "35", .ConsumableProducts = {GOLD, STARTER}}, {});
        shopIap.SubscribeShopBuyResult(
            watcher, [this](uint32_t id, bool success) { results.emplace_back(id, success); });
    }

    /// The player asks for `shopId`, and the server names its product.
    void Ask(uint32_t shopId, const std::string& productId) {
        // The server's message carries only a product id, so the row has to be pending beforehand
        // for the outcome to be tied to it.
        shopIap.AddShopItemPending(shopId);
        stage.game.receiver.OnShopIAP.Invoke(productId);
    }

    GameStage stage;
    // Declaration order matters here: the remote points to the store and the shop refers to the
    // remote, so destruction runs from the shop back to the store.
    ScriptedStore store;
    Vusk::IAP::Remote remote;
    RemoteShopIap shopIap{stage.game.database, stage.game.dialogBuilder, stage.game.receiver, remote};
    const Lifetime watcher;
    Results results;
};

TEST_F(RemoteShopIapTest, APurchaseCountsAgainstALimitedRowOnlyAndEndsItsPending) {
    EXPECT_EQ(shopIap.GetPurchaseProductRemain(7), 1U);
    Ask(7, STARTER);
    EXPECT_TRUE(shopIap.IsPendingPurchase(7));
    // The product named by the server went straight on to the provider, once.
    EXPECT_THAT(store.asked, testing::ElementsAre(STARTER));
    store.Succeed(STARTER);
    EXPECT_FALSE(shopIap.IsPendingPurchase(7));
    EXPECT_EQ(shopIap.GetPurchaseProductRemain(7), 0U);
    Ask(7, STARTER);
    store.Succeed(STARTER);
    // A second success on a used-up row leaves the count at 0 and does not take it below.
    EXPECT_EQ(shopIap.GetPurchaseProductRemain(7), 0U);

    for (int bought = 0; bought < 3; ++bought) {
        Ask(1, GOLD);
        store.Succeed(GOLD);
    }
    // Row 1 is unlimited, so three purchases leave its count at the 1 it reports for a row that
    // can still be bought.
    EXPECT_EQ(shopIap.GetPurchaseProductRemain(1), 1U);
    // The used-up row still reports its success: the count does not decide whether the subscriber
    // hears of a purchase.
    EXPECT_EQ(results, (Results{{7, true}, {7, true}, {1, true}, {1, true}, {1, true}}));
}

TEST_F(RemoteShopIapTest, AFailureEndsThePendingAndOnlyCancelsAndErrorsAreShown) {
    // An empty shown text means that no dialog may appear. A cancel shows a localized text alone,
    // while the two errors show the type name followed by the provider's message.
    const struct {
        PurchaseFailedType type;
        std::string shown;
    } cases[] = {
        {PurchaseFailedType::UserCancelled, LocalizedTextCenter::GetText("iap_purchase_cancel")},
        {PurchaseFailedType::ProductUnavailable, "ProductUnavailable declined"},
        {PurchaseFailedType::UnknownError, "UnknownError declined"},
        {PurchaseFailedType::NotReady, ""},
        {PurchaseFailedType::Deferred, ""},
    };
    for (const auto& failure : cases) {
        results.clear();
        Ask(1, GOLD);
        // A deferred purchase fails without a product id, and must still end the pending state of
        // row 1.
        store.Fail(failure.type == PurchaseFailedType::Deferred ? "" : GOLD, failure.type);
        stage.StepSeconds(0.5F);
        EXPECT_FALSE(shopIap.IsPendingPurchase(1)) << failure.shown;
        EXPECT_EQ(results, (Results{{1, false}})) << failure.shown;
        EXPECT_EQ(static_cast<bool>(stage.Find("NoticeDialog")), !failure.shown.empty()) << failure.shown;
        if (!failure.shown.empty()) {
            EXPECT_TRUE(stage.Shows(failure.shown));
            // Closed and waited out, or the next case would find this dialog and mistake it for
            // its own.
            stage.Click("NoticeDialog/CloseButton");
            stage.WaitUntilGone("NoticeDialog");
        }
    }
    // None of the five failures counted as a purchase.
    EXPECT_EQ(shopIap.GetPurchaseProductRemain(1), 1U);
}

}  // namespace
}  // namespace qf
