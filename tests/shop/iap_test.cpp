/*
 * Runs the in-app purchase store with its Android provider against a simulated billing service and
 * a scripted receipt server. A purchase goes from the store through the provider to billing and
 * comes back to the callbacks, and for a consumable the receipt is then posted to the server. The
 * fixture can restart the game between steps, so the tests see what a purchase leaves behind for
 * the next run. Preferences hold the user and server id across such runs.
 */
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "shop/iap/android_provider.h"
#include "shop/iap/remote.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk::IAP {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Android = Provider::Android;

constexpr auto GOLD = "com.harvo.quillfen.gold_t1";
constexpr auto MORE_GOLD = "com.harvo.quillfen.gold_t4";
constexpr auto BADGE = "badge";
constexpr auto RECEIPTS = "/android.php";

struct IapTest : testing::Test, Sandbox {
    IapTest() {
        // The store's product list and the purchase reply must be in place before Start, because
        // connecting asks for the products.
        Json::Array products;
        for (const char* id : {GOLD, MORE_GOLD, BADGE}) {
            products.emplace_back(
                Json::Object{{"id", id}, {"price", "฿35.00"}, {"amount", 35}, {"currency", "THB"}});
        }
        AnswerJson("/standin/store/products", {{"products", products}});
        AnswerJson(
            "/standin/store/purchase",
            {{"transaction_id", "1"}, {"token", "k"}, {"transaction", "record"}, {"signature", "signed"}});
        AnswerJson(RECEIPTS, {{"status", "ok"}});
    }

    /// A run of the game: the store is connected, and the player may have logged in.
    void Start(bool loggedIn = true) {
        // The store keeps a pointer to this provider, so the provider has to exist first and an
        // old store must be gone before the provider is replaced.
        provider.emplace("key");
        store.emplace();
        store->Setup({.Provider = &*provider,
                      .GameId = "35",
                      .ConsumableProducts = {GOLD, MORE_GOLD},
                      .NonConsumableProducts = {BADGE}},
                     RemoteCallback{.OnReady = [this] { ++readies; }});
        if (loggedIn) {
            // The user given here is the one that receipts name. Without this call the store has
            // only what an earlier run saved in the preferences.
            store->SetGameUserAndServerId("user@1001", 0);
        }
        Settle();
    }

    // Settles before returning, so the outcome of the purchase is already in bought or failures
    // when the test looks.
    void Buy(const std::string& productId) {
        store->Purchase(
            productId, [this](const PurchaseDetails& details) { bought.push_back(details.ProductId()); },
            [this](const PurchaseFailure& failure) { failures.push_back(failure); });
        Settle();
    }

    // Ends the current run and begins another. The store goes before the provider it points to,
    // and both go before the restart, so nothing from the old run lives on in the new one.
    void RestartAndStart(bool loggedIn = true) {
        store.reset();
        provider.reset();
        Restart();
        Start(loggedIn);
    }

    // Gives the tests the listener that receives billing messages, so they can send JSON to it
    // directly. The lookup is dereferenced without a check, so a provider must have been set up by
    // Start.
    Android::AndroidNativeListener& Listener() {
        return *World::Current().FindComponent<Android::AndroidNativeListener>();
    }

    // Declared before the store so that it is destroyed after it, since the store points to the
    // provider.
    std::optional<Android> provider;
    std::optional<Remote> store;
    int readies = 0;
    std::vector<std::string> bought;
    std::vector<PurchaseFailure> failures;
};

TEST_F(IapTest, AConsumablePurchaseIsReportedAtOnceAndConsumedOnceItsReceiptIsAccepted) {
    Start();
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(store->IsReady());
    EXPECT_EQ(store->GetProductDetails(GOLD).value().Price, "฿35.00");
    Buy(GOLD);
    EXPECT_THAT(bought, ElementsAre(GOLD));
    const auto posts = Sandbox::remote.Requests(RECEIPTS);
    ASSERT_THAT(posts, SizeIs(1));
    // The body is URL-encoded, which turns the @ of user@1001 into %40. The t and s fields carry
    // the transaction and signature of the scripted purchase reply.
    EXPECT_EQ(posts[0].body, "g=35&c=0&u=user%401001&t=record&s=signed");

    // Consumed: the next run's refresh holds nothing to post again.
    RestartAndStart();
    EXPECT_THAT(Posts(RECEIPTS), SizeIs(1));
}

TEST_F(IapTest, AReceiptThatIsNotAcceptedLeavesThePurchaseForTheNextRun) {
    // Four ways to refuse: text that is not JSON, JSON with a status other than ok, an empty body,
    // and an HTTP error. Each must leave the purchase unconsumed.
    for (const FakeRemote::Reply& refusal :
         {FakeRemote::Reply{"not JSON"}, FakeRemote::Reply{R"({"status":"no"})"}, FakeRemote::Reply{""},
          FakeRemote::Reply{"{}", 500}}) {
        Start();
        // Requests pile up over the rounds of the loop, so each round counts from its own start.
        const size_t before = Sandbox::remote.Requests(RECEIPTS).size();
        Sandbox::remote.AnswerOnce(RECEIPTS, refusal);
        Buy(MORE_GOLD);
        EXPECT_THAT(bought, ElementsAre(MORE_GOLD)) << refusal.body;
        RestartAndStart();
        // One post was refused at the purchase, and the new run's refresh sent a second that the
        // standing answer accepts, hence before + 2.
        EXPECT_EQ(Sandbox::remote.Requests(RECEIPTS).size(), before + 2) << refusal.body;
        RestartAndStart();
        // The accepted purchase is now consumed, so a further run adds no post and the count stays
        // at before + 2.
        EXPECT_EQ(Sandbox::remote.Requests(RECEIPTS).size(), before + 2) << refusal.body;
        bought.clear();
        // Clears the round in dependency order, as the next Start replaces the provider first and
        // would otherwise pull it from under a living store.
        store.reset();
        provider.reset();
    }
}

TEST_F(IapTest, WithoutALoginNoReceiptIsPostedUntilThePlayerIsKnown) {
    Start();
    Sandbox::remote.AnswerOnce(RECEIPTS, {"{}", 503});
    // Empty callbacks are allowed: the purchase still completes and its receipt is still posted,
    // here to be refused with 503.
    store->Purchase(GOLD, {}, {});
    Settle();
    // A fresh install knows no player: the refresh posts nothing.
    Prefs::DeleteAll();
    RestartAndStart(false);
    // Still only the refused post from the first run; the purchase remains held because nothing
    // consumed it.
    EXPECT_THAT(Posts(RECEIPTS), SizeIs(1));
    EXPECT_THAT(Logged(LogType::Log), testing::Contains("no user, can't submit transaction."));
    RestartAndStart(true);
    EXPECT_THAT(Posts(RECEIPTS), SizeIs(2));
}

TEST_F(IapTest, EachRefusalAndFailureReachesTheLatestFailureCallback) {
    // This store was never set up, so the purchase below must fail with NotInitial instead of
    // reaching a provider.
    store.emplace();
    Buy(GOLD);
    Start();
    Buy("unknown");
    Sdks().prompts.ConfirmPurchase = [](const auto&, const auto& answer) { answer(false); };
    Buy(GOLD);
    // Removes the refusing prompt, so that the next failure comes from the billing outcome and not
    // from the player.
    Sdks().prompts.ConfirmPurchase = {};
    Sdks().billing.outcome = sdk::Outcome::Failed;
    Buy(GOLD);
    // The message names no product, yet the failure is expected to carry GOLD, the product asked
    // for last. Code 4 becomes ProductUnavailable.
    Listener().IapPurchaseFailed(R"({"code":4,"productId":"","error":"gone"})");
    EXPECT_THAT(bought, IsEmpty());
    std::vector<std::tuple<std::string, PurchaseFailedType, std::string>> seen;
    for (const PurchaseFailure& failure : failures) {
        // Reduces the error to empty or not, so the exact wording may change without breaking the
        // test.
        seen.emplace_back(failure.productId, failure.type, failure.error.empty() ? "" : "text");
    }
    EXPECT_THAT(seen, ElementsAre(std::tuple{GOLD, PurchaseFailedType::NotInitial, ""},
                                  std::tuple{"unknown", PurchaseFailedType::ProductIdNotfound, ""},
                                  std::tuple{GOLD, PurchaseFailedType::UserCancelled, "text"},
                                  std::tuple{GOLD, PurchaseFailedType::UnknownError, "text"},
                                  std::tuple{GOLD, PurchaseFailedType::ProductUnavailable, "text"}));
    EXPECT_THAT(Sdks().billing.Held(), IsEmpty());
}

TEST_F(IapTest, ALateSuccessGoesToTheLatestPurchaseWithItsOwnProduct) {
    Start();
    std::vector<std::string> first;
    // Not settled here, so this purchase is still open when the next one replaces its callbacks.
    store->Purchase(GOLD, [&](const PurchaseDetails& details) { first.push_back(details.ProductId()); }, {});
    Buy(MORE_GOLD);
    EXPECT_THAT(first, IsEmpty());
    // Both successes reach the second callback, each with its own product id. Their order is left
    // open.
    EXPECT_THAT(bought, testing::UnorderedElementsAre(GOLD, MORE_GOLD));
}

TEST_F(IapTest, ANonConsumableIsAcknowledgedOnlyAndARefreshAcknowledgesItOnce) {
    Start();
    Buy(BADGE);
    EXPECT_THAT(bought, ElementsAre(BADGE));
    EXPECT_THAT(Posts(RECEIPTS), IsEmpty());
    ASSERT_THAT(Sdks().billing.Held(), SizeIs(1));
    EXPECT_TRUE(Sdks().billing.Held()[0].acknowledged);
    // The badge is already acknowledged and a non-consumable, so it causes no post. The gold is
    // consumable and is posted, and a string in its acknowledged field must not make the message
    // fail.
    Listener().IapRefresh(R"([{"productId":"badge","transactionId":"1","token":"k","transaction":"t",)"
                          R"("signature":"s","acknowledged":true},)"
                          R"({"productId":"com.harvo.quillfen.gold_t1","transactionId":"2","token":"k",)"
                          R"("transaction":"t","signature":"s","acknowledged":"yes"}])");
    Settle();
    EXPECT_THAT(Posts(RECEIPTS), SizeIs(1));
    // A record that lacks required fields throws instead of being passed over.
    EXPECT_THROW(Listener().IapRefresh(R"([{"productId":"badge"}])"), std::out_of_range);
}

TEST(UserDataTest, AFreshInstallKnowsNoUserAndNoServer) {
    Sandbox sandbox;
    UserData userData;
    EXPECT_EQ(userData.GetUser(), std::nullopt);
    EXPECT_EQ(UserData::GetServerId(), 0);
    // A stored value that cannot be read counts as no user and must not throw.
    Prefs::SetString(UserData::USER_KEY, "damaged");
    EXPECT_EQ(UserData().GetUser(), std::nullopt);
    userData.SetUser("user@7");
    UserData::SetServerId(2);
    // Read through a new object, which shows that the user was saved and not merely kept in the
    // first one.
    EXPECT_EQ(UserData().GetUser(), "user@7");
    EXPECT_EQ(UserData::GetServerId(), 2);
}

}  // namespace
}  // namespace qf::Vusk::IAP
