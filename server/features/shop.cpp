/*
 * Lists and sells the shop's own rows, and lists the store rows next to them with the counts from
 * StorePurchasesLeft. The Shopping record remembers what was bought of the limited rows and when
 * an offer was last shown. It is reached through ShoppingOf, which empties the daily list when the
 * day has changed, so daily limits start again without a timer. TakeDailyOffer hands out at most
 * one promotion a day.
 */
#include <algorithm>

#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

constexpr uint32_t LIMITED_COUNT_MODE = 1;
constexpr uint32_t LIMITED_TIME_MODE = 2;
constexpr uint64_t SECONDS_A_DAY = 24 * 60 * 60;
constexpr uint32_t GOLD_CODE = 0;
constexpr uint32_t SILVER_CODE = 1;
constexpr uint32_t MONEY_TAB = 0;

/// What an account has bought of the shop's own rows.
struct Shopping {
    static constexpr auto NAME = "Shopping";

    /// One entry a purchase of a limited row that does not start again.
    std::vector<uint32_t> boughtRows;
    /// The same for daily rows, bought on `day`.
    std::vector<uint32_t> boughtToday;
    // The day that boughtToday belongs to, as counted by Today.
    uint32_t day = 0;
    /// The last day on which the day's offer was shown.
    uint32_t offerDay = 0;

    static void Describe(auto& self, auto& fields) {
        fields(wire::U16(self.boughtRows), wire::U16(self.boughtToday), wire::U32(self.day),
               wire::U32(self.offerDay));
    }
};

// The day is the number of whole 86,400-second spans in call.now, so it turns at the same moment
// for every account: 172,799 is still day 1 and 172,800 is day 2.
uint32_t Today(const Call& call) {
    return static_cast<uint32_t>(call.now / SECONDS_A_DAY);
}

Shopping& ShoppingOf(Call& call) {
    Shopping& shopping = call.Record<Shopping>();
    // Checked at every access, so code that reads boughtToday directly from the record could see
    // the purchases of an earlier day.
    if (shopping.day != Today(call)) {
        shopping.day = Today(call);
        shopping.boughtToday.clear();
    }
    return shopping;
}

const Rules::ShopRow& RowOf(const Call& call, uint32_t id) {
    const auto row = std::ranges::find(call.rules.shop, id, &Rules::ShopRow::id);
    Require(row != call.rules.shop.end());
    return *row;
}

// Only for rows that have a limit: an unlimited row has limit 0 and would come out as 0 left, as
// if sold out, so callers test row.limit first. More purchases than the limit allows, say 7 of 5,
// also give 0 instead of wrapping.
uint64_t Left(Call& call, const Rules::ShopRow& row) {
    const Shopping& shopping = ShoppingOf(call);
    const auto bought = std::ranges::count(row.daily ? shopping.boughtToday : shopping.boughtRows, row.id);
    return static_cast<uint64_t>(std::max<int64_t>(row.limit - bought, 0));
}

wire::ShopAttribute AttributeOf(Call& call, const Rules::ShopRow& row) {
    if (row.daily) {
        // The duration is the seconds until the next day begins. At 90,000 the day is 1, so it is
        // 2 * 86,400 - 90,000 = 82,800.
        return {.id = row.id,
                .mode = LIMITED_TIME_MODE,
                .remain = Left(call, row),
                .duration = (Today(call) + 1) * SECONDS_A_DAY - call.now};
    }
    return {.id = row.id, .mode = LIMITED_COUNT_MODE, .remain = Left(call, row)};
}

/// The store rows of `ids`, with the count left of those that have a limit.
void AddStoreRows(Call& call, const std::vector<uint32_t>& ids, uint32_t tab,
                  std::vector<wire::ShopIAPData>& rows, std::vector<wire::ShopAttribute>& attributes) {
    for (const uint32_t id : ids) {
        const table::ShopEntry* entry = call.database.GetShopIapEntryById(id);
        // One unknown id in the rules refuses the whole list, where TakeDailyOffer skips such a
        // row before it calls this.
        Require(entry != nullptr);
        rows.push_back({.id = id, .product_id = entry->ProductId, .tab = tab});
        if (entry->Limit.Count > 0) {
            attributes.push_back(
                {.id = id, .mode = LIMITED_COUNT_MODE, .remain = StorePurchasesLeft(call, *entry)});
        }
    }
}

void ListShop(Call& call, const request::ShopRequest& request) {
    reply::Shop shop{.tab = request.tab};
    for (const Rules::ShopRow& row : call.rules.shop) {
        // Any cost other than "gold" counts as silver, here and in BuyRow. The two must agree, or
        // the client would be shown one currency and charged in another.
        shop.shopNormal.push_back({.id = row.id,
                                   .cost_type = row.cost == "gold" ? GOLD_CODE : SILVER_CODE,
                                   .cost_value = row.price,
                                   .tab = row.tab});
        if (row.limit > 0) {
            shop.shopAttribute.push_back(AttributeOf(call, row));
        }
    }
    AddStoreRows(call, call.rules.shopStoreRows, MONEY_TAB, shop.shopIAP, shop.shopAttribute);
    call.Send(shop);
}

void BuyRow(Call& call, const request::ShopNormalBuy& buy) {
    const Rules::ShopRow& row = RowOf(call, buy.id);
    // The limit and the room are checked before Pay, so a purchase refused for either reason costs
    // nothing, and the rewards are granted only after the payment.
    Require(row.limit == 0 || Left(call, row) > 0, "sold_out");
    RequireRoom(call);
    Pay(call, row.cost == "gold" ? Purse::Gold : Purse::Silver, row.price);
    const wire::RewardResult result = Grant(call, row.rewards);
    if (row.limit > 0) {
        Shopping& shopping = ShoppingOf(call);
        (row.daily ? shopping.boughtToday : shopping.boughtRows).push_back(row.id);
        // Sent after the purchase is recorded, so that the count left includes it: the first
        // purchase of a row with limit 3 reports 2.
        call.Send(reply::ShopUpdateAttribute{AttributeOf(call, row)});
    }
    call.Count("buy_shop");
    call.Send(reply::ShopResult{result});
}

wire::ShopPromotion Promotions(Call& call) {
    wire::ShopPromotion promotion;
    AddStoreRows(call, call.rules.promotionRows, MONEY_TAB, promotion.shopIAP, promotion.shopAttribute);
    return promotion;
}

// Only store rows are promoted, so shopNormal goes out empty. The tab is the one the client asked
// for.
void ListPromotions(Call& call, const request::ShopPromotionRequest& request) {
    wire::ShopPromotion promotion = Promotions(call);
    call.Send(reply::ShopPromotion{.shopNormal = std::move(promotion.shopNormal),
                                   .shopIAP = std::move(promotion.shopIAP),
                                   .shopAttribute = std::move(promotion.shopAttribute),
                                   .tab = request.tab});
}

}  // namespace

std::vector<wire::ShopPromotion> TakeDailyOffer(Call& call) {
    Shopping& shopping = ShoppingOf(call);
    // A new team's first day goes without offers.
    if (shopping.offerDay == 0) {
        shopping.offerDay = Today(call);
    }
    if (shopping.offerDay == Today(call)) {
        return {};
    }
    // Offers the first promotion in the order of the rules that still can be bought. The day is
    // marked only when one is found, so if all are sold out the next call looks again.
    for (const uint32_t id : call.rules.promotionRows) {
        const table::ShopEntry* entry = call.database.GetShopIapEntryById(id);
        if (entry != nullptr && (entry->Limit.Count == 0 || StorePurchasesLeft(call, *entry) > 0)) {
            shopping.offerDay = Today(call);
            wire::ShopPromotion offer;
            AddStoreRows(call, {id}, MONEY_TAB, offer.shopIAP, offer.shopAttribute);
            return {offer};
        }
    }
    return {};
}

void AddShop(Handlers& handlers) {
    handlers.Add(ListShop);
    handlers.Add(BuyRow);
    handlers.Add(ListPromotions);
}

}  // namespace qf::server
