#include <gmock/gmock.h>

#include "engine/io/folders.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

using Failure = sdk::Billing::Failure;

// Keeps the latest status and held list but gathers purchases and failures in order, so a test can
// check a whole run of attempts at the end.
struct Listener : Lifetime, sdk::BillingListener {
    void IapReady(const std::string& text) override { status = text; }
    void IapPurchased(const std::string& text) override { purchased.push_back(text); }
    void IapPurchaseFailed(const std::string& text) override {
        // A failure text without an integer code throws here instead of passing as some code.
        failures.push_back(static_cast<Failure>(Json::Parse(text)["code"].Integer().value()));
    }
    void IapRestored(const std::string&) override {}
    void IapRestoreFailed(const std::string&) override {}
    void IapRefresh(const std::string& text) override { held = text; }

    std::string status;
    std::string held;
    std::vector<std::string> purchased;
    std::vector<Failure> failures;
};

// The store's answers are set before the first Bind. The listener belongs to the fixture, so what
// it has recorded survives a Restart.
struct BillingTest : testing::Test, Sandbox {
    BillingTest() {
        const Json::Object gold{{"id", "gold"}, {"price", "฿35.00"}, {"amount", 35}, {"currency", "THB"}};
        AnswerJson("/standin/store/products", {{"products", Json::Array{gold}}});
        AnswerJson(
            "/standin/store/purchase",
            {{"transaction_id", "1"}, {"token", "k"}, {"transaction", "record"}, {"signature", "signed"}});
        Bind();
    }

    // The product has to be added before binding. Tests call this again after a Restart to get the
    // held purchases reported anew.
    void Bind() {
        Sdks().billing.BindAdd("gold");
        Sdks().billing.Bind("key", &listener);
        Settle();
    }

    void Buy(const char* productId = "gold") {
        Sdks().billing.Purchase(productId);
        Settle();
    }

    Listener listener;
};

TEST_F(BillingTest, APurchaseIsHeldAcrossRestartsUntilItIsConsumed) {
    const std::string purchase =
        R"({"productId":"gold","transactionId":"1","token":"k","transaction":"record",)"
        R"("signature":"signed","acknowledged":false})";
    EXPECT_EQ(listener.status, "ok");
    EXPECT_EQ(Sdks().billing.GetProductDetails("gold").value().priceAmount, 35);
    Buy();
    EXPECT_THAT(listener.purchased, testing::ElementsAre(purchase));

    Restart();
    Bind();
    // The held list is a JSON array of the same texts that IapPurchased delivered.
    EXPECT_EQ(listener.held, "[" + purchase + "]");
    Buy();
    EXPECT_THAT(listener.failures, testing::ElementsAre(Failure::AlreadyOwned));

    Sdks().billing.Consume("gold");
    Restart();
    Bind();
    EXPECT_EQ(listener.held, "[]");
}

// The attempts fail in this order: a product not on offer, an unreadable answer from the store, a
// declined prompt, then the two forced outcomes.
TEST_F(BillingTest, EachWayToFailHasItsCodeAndBuysNothing) {
    Buy("unlisted");
    remote.AnswerOnce("/standin/store/purchase", {"not JSON"});
    Buy();
    Sdks().prompts.ConfirmPurchase = [](const auto&, const auto& answer) { answer(false); };
    Buy();
    for (const auto outcome : {sdk::Outcome::Cancelled, sdk::Outcome::Failed}) {
        Sdks().billing.outcome = outcome;
        Buy();
    }
    EXPECT_THAT(listener.failures,
                testing::ElementsAre(Failure::ItemUnavailable, Failure::Error, Failure::UserCancelled,
                                     Failure::UserCancelled, Failure::Error));
    EXPECT_TRUE(Sdks().billing.Held().empty());
    // Only the unreadable answer came from a request. The other four attempts ended before
    // anything was sent to the store.
    EXPECT_EQ(Posts("/standin/store/purchase").size(), 1);
}

TEST_F(BillingTest, APurchaseThatCannotBeSavedIsKeptTheRunThroughToldOnceAndSavedWhenTheDiskTakesIt) {
    // A folder in the place of the file makes every save fail, as a full or read-only disk would.
    const std::filesystem::path file = Folders::Data() / "store_purchases.json";
    std::filesystem::create_directories(file);
    int told = 0;
    Sdks().prompts.PurchaseNotSaved = [&told] { ++told; };
    Buy();
    // Stops the test here if nothing was bought, since purchased[0] is read below.
    ASSERT_EQ(listener.purchased.size(), 1);
    Buy();
    // Ownership holds from memory even though nothing reached the disk.
    EXPECT_THAT(listener.failures, testing::ElementsAre(Failure::AlreadyOwned));

    // Binding again in the same run keeps the purchase that only this run knows of.
    Bind();
    EXPECT_EQ(listener.held, "[" + listener.purchased[0] + "]");
    EXPECT_EQ(told, 1);

    // The next call to the store writes it down once the disk takes it.
    std::filesystem::remove(file);
    Buy();
    Restart();
    Bind();
    // After the restart the purchase can only have come from the disk, so this proves the late
    // save. The count below stays at 1 through all the calls since the first failure.
    EXPECT_EQ(listener.held, "[" + listener.purchased[0] + "]");
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace qf
