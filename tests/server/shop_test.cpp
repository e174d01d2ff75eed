/*
 * Buys shop rows and draws from gacha boxes as a logged-in guest, then checks the replies against
 * balances read back through a new login. Limits and offers that depend on the day are tested by
 * moving the fixture's clock on by 24 hours from its start at noon. Refusals are recognised by the
 * code of a DialogCode reply, and a refused purchase has to leave the balances as they were.
 */
#include <cmath>
#include <map>
#include <set>

#include "tests/server/served.h"

namespace qf::server {
namespace {

constexpr uint32_t DAILY_SILVER = 103;
constexpr uint32_t SILVER_BAG = 102;
constexpr uint32_t STARTER_CATS = 10;

class ServedShop : public Served {
protected:
    // Asks the shop anew at each call and keys the answer by row id, so `remain` and `duration`
    // are those of the present moment.
    std::map<uint32_t, wire::ShopAttribute> Attributes() {
        std::map<uint32_t, wire::ShopAttribute> found;
        for (const wire::ShopAttribute& attribute :
             Ask(request::ShopRequest{0}).Get<reply::Shop>().shopAttribute) {
            found[attribute.id] = attribute;
        }
        return found;
    }
};

TEST_F(ServedShop, ListsEveryTabWithTheStoreRowsOnTheMoneyTab) {
    const auto shop = Ask(request::ShopRequest{3}).Get<reply::Shop>();
    EXPECT_EQ(shop.tab, 3U);
    std::set<uint32_t> tabs;
    for (const wire::ShopNormalData& row : shop.shopNormal) {
        tabs.insert(row.tab);
    }
    // The request names tab 3, yet rows of all four tabs come back. The set drops repeats and
    // sorts, so the four numbers can be compared in order.
    EXPECT_THAT(tabs, ElementsAre(0, 1, 2, 3));
    ASSERT_EQ(shop.shopIAP.size(), 6U);
    EXPECT_EQ(shop.shopIAP.front().product_id, "com.harvo.quillfen.gold_t1");
    // The clock stands at noon, so 12 hours, or 43200 seconds, are left until midnight.
    EXPECT_EQ(Attributes().at(DAILY_SILVER).duration, 12U * 60 * 60);
}

TEST_F(ServedShop, ALimitedRowSellsOutForTheDayAndComesBackTheNext) {
    const uint32_t gold = Balance(Purse::Gold);
    // Runs for 2, 1 and 0. The next decrement wraps the unsigned number to its maximum, where left
    // + 1 is 0 and the loop ends.
    for (uint64_t left = 2; left + 1 > 0; --left) {
        const Replies bought = Ask(request::ShopNormalBuy{DAILY_SILVER});
        EXPECT_EQ(bought.ids.back(), reply::ShopResult::KIND.id);
        EXPECT_EQ(bought.Get<reply::ShopResult>().result.silver, 4000U);
        EXPECT_EQ(bought.Get<reply::ShopUpdateAttribute>().attribute.remain, left);
    }
    EXPECT_EQ(Ask(request::ShopNormalBuy{DAILY_SILVER}).Get<reply::DialogCode>().code, "sold_out");
    // Three purchases at 20 gold each; the fourth, refused one costs nothing.
    EXPECT_EQ(Balance(Purse::Gold), gold - 3 * 20);
    EXPECT_EQ(Attributes().at(DAILY_SILVER).remain, 0U);

    now += 24 * 60 * 60;
    EXPECT_EQ(Attributes().at(DAILY_SILVER).remain, 3U);
}

TEST_F(ServedShop, TooLittleGoldBuysNothingAndDrawsNothing) {
    Replies bought = Ask(request::ShopNormalBuy{SILVER_BAG});
    // Spends the gold until a purchase is refused, after eleven attempts at the most. The check
    // below fails if even the last attempt still succeeded.
    for (int tries = 0; tries < 10 && bought.ids.back() == reply::ShopResult::KIND.id; ++tries) {
        bought = Ask(request::ShopNormalBuy{SILVER_BAG});
    }
    EXPECT_EQ(bought.Get<reply::DialogCode>().code, "not_enough_currency");
    const uint32_t silver = Balance(Purse::Silver);
    const uint32_t gold = Balance(Purse::Gold);
    // A single draw costs 50 gold, so a balance below that makes certain that the draw is refused
    // for its price.
    EXPECT_LT(gold, 50U);
    EXPECT_EQ(Ask(request::GachaOpen{"standard", 0}).Get<reply::DialogCode>().code, "not_enough_currency");
    EXPECT_EQ(Balance(Purse::Silver), silver);
    EXPECT_EQ(Balance(Purse::Gold), gold);
}

TEST_F(ServedShop, TheDaysOfferIsShownOnceADayFromTheSecondDay) {
    EXPECT_THAT(snapshot.Get<reply::UserData>().shop_promotion, IsEmpty());
    now += 24 * 60 * 60;
    const auto offers = Reconnect().Get<reply::UserData>().shop_promotion;
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers.front().shopIAP.at(0).id, 7U);
    // The login just above has already shown the day's offer, so a second one on the same day gets
    // none.
    EXPECT_THAT(Reconnect().Get<reply::UserData>().shop_promotion, IsEmpty());
    const auto promotions = Ask(request::ShopPromotionRequest{0}).Get<reply::ShopPromotion>();
    EXPECT_EQ(promotions.shopIAP.size(), 3U);
    EXPECT_EQ(promotions.shopAttribute.at(0).remain, 1U);
    now += 24 * 60 * 60;
    EXPECT_EQ(Reconnect().Get<reply::UserData>().shop_promotion.size(), 1U);
}

TEST_F(ServedShop, DrawsFollowTheRatesOfTheBox) {
    const table::GachaEntry& box = test::GameDatabase().GetGacha("standard");
    Command("gold 200000");
    std::map<uint32_t, int> effects;
    constexpr int TEN_DRAWS = 60;
    for (int i = 0; i < TEN_DRAWS; ++i) {
        const Replies drawn = Ask(request::GachaOpen{"standard", 1});
        const auto result = drawn.Get<reply::GachaResult>();
        ASSERT_EQ(result.data.size(), 10U);
        for (const wire::GachaResultData& draw : result.data) {
            ++effects[draw.effect];
        }
        // Room for the next cats.
        for (uint32_t slot = STARTER_CATS + 10; slot-- > STARTER_CATS;) {
            // Goes from slot 19 down to 10. Removing a cat moves the later ones down a slot, so
            // going upwards would skip some; the ten starter cats stay.
            Ask(request::RemoveInventoryCat{slot});
        }
    }
    for (const table::GachaRate& group : box.Rate) {
        // Rates are parts of 100000, over 600 draws in all. A rate of 5000 would give 600 * 0.05 =
        // 30 expected, with a tolerance of 4 * sqrt(30) + 1, or about 22.9.
        const double expected = group.GroupRate / 100000.0 * TEN_DRAWS * 10;
        EXPECT_NEAR(effects[static_cast<uint32_t>(group.Effect)], expected, 4 * std::sqrt(expected) + 1)
            << "effect " << group.Effect;
    }
}

TEST_F(ServedShop, ADrawIsPaidAndOnlyOpenBoxesCanBeDrawn) {
    const uint32_t gold = Balance(Purse::Gold);
    const auto one = Ask(request::GachaOpen{"standard", 0}).Get<reply::GachaResult>();
    EXPECT_EQ(one.data.size(), 1U);
    EXPECT_EQ(Balance(Purse::Gold), gold - 50);
    // The tutorial box is closed to this account, and 7 is no kind of draw: 0 draws one and 1
    // draws ten.
    EXPECT_EQ(Ask(request::GachaOpen{"tutorial", 0}).Get<reply::DialogCode>().code, "invalid_request");
    EXPECT_EQ(Ask(request::GachaOpen{"standard", 7}).Get<reply::DialogCode>().code, "invalid_request");
}

}  // namespace
}  // namespace qf::server
