/*
 * Feeds shop rows and recording widgets to the two kinds of shop item and checks what each shows
 * and what its buy action does. UpdateInfo reads the row, asks the ShopItemFunction callbacks for
 * local state, and pushes the result into the widgets. The last test covers the step before that,
 * where server attributes are joined to a product row by id.
 */
#include <gmock/gmock.h>

#include "shop/items/shop_item.h"

namespace qf {
namespace {

using testing::ElementsAre;
using Shown = std::pair<bool, int>;

// Writes down what the widgets are told. The lambdas from Row capture this, so the object must
// stay alive and in place while they are in use.
struct Seen {
    std::vector<Shown> remain;
    std::vector<Shown> duration;
    std::vector<bool> pending;
    Action buy;

    ShopRowWidgets Row() {
        return {.setRemain = [this](bool shown, int count) { remain.emplace_back(shown, count); },
                .setDuration = [this](bool shown, int seconds) { duration.emplace_back(shown, seconds); },
                .onBuy = [this](Action action) { buy = std::move(action); },
                .setPending = [this](bool flag) { pending.push_back(flag); }};
    }
};

TEST(ShopItem, AStoreRowShowsTheSmallerOfTheServersAndThisDevicesCount) {
    std::vector<uint32_t> bought;
    const ShopItemFunction func({.IsPendingBuyItem = [](uint32_t id) { return id == 8; },
                                 .GetLocalBuyCount = [](uint32_t id) { return id == 9 ? 0U : 1U; },
                                 .OnBuyIAP = [&](uint32_t id) { bought.push_back(id); }});
    Seen seen;
    // Row 7 has 5 on the server but 1 on the device, so 1 is shown; row 9 has 1 and 0, so 0. Mode
    // 1 shows a count, mode 2 a count and a duration, and mode 0 neither, in which case zeros are
    // passed even though the duration is 60.
    for (const auto& [id, mode, remain] :
         {std::tuple{7U, 1U, 5U}, {8U, 1U, 0U}, {9U, 2U, 1U}, {1U, 0U, 0U}}) {
        ShopItemIAP({.id = id, .product_id = "p", .tab = 0, .mode = mode, .remain = remain, .duration = 60})
            .UpdateInfo(func, seen.Row());
    }
    EXPECT_THAT(seen.remain, ElementsAre(Shown{true, 1}, Shown{true, 0}, Shown{true, 0}, Shown{false, 0}));
    EXPECT_THAT(seen.duration,
                ElementsAre(Shown{false, 0}, Shown{false, 0}, Shown{true, 60}, Shown{false, 0}));
    EXPECT_THAT(seen.pending, ElementsAre(false, true, false, false));
    // Runs the action of row 1, the last one updated.
    seen.buy();
    EXPECT_THAT(bought, ElementsAre(1));
}

TEST(ShopItem, ANormalRowBuysItsIdForItsPriceAndFallsBackToTheDefaultTitle) {
    std::vector<std::tuple<uint32_t, std::string, CurrencyType, int>> buys;
    // Only the normal purchase is supplied, so the item has to cope with the other callbacks being
    // empty.
    const ShopItemFunction func(
        {.OnBuyNormal = [&](uint32_t id, const std::string& title, CurrencyType type, int price) {
            buys.emplace_back(id, title, type, price);
        }});
    Seen seen;
    ShopItemNormal(
        {.id = 103, .cost_type = 1, .cost_value = 2000, .tab = 0, .mode = 2, .remain = 3, .duration = 3600})
        .UpdateInfo(func, seen.Row());
    EXPECT_THAT(seen.remain, ElementsAre(Shown{true, 3}));
    EXPECT_THAT(seen.duration, ElementsAre(Shown{true, 3600}));
    seen.buy();
    EXPECT_THAT(buys, ElementsAre(std::tuple{103U, "shop_title_103", CurrencyType::Silver, 2000}));
    // With no price callback the price falls back to a placeholder.
    EXPECT_EQ(ShopItemFunction({}).GetIAPPrice("x"), "??");
}

TEST(ShopItem, TheConvertersTakeTheAttributeOfTheirOwnId) {
    // Listed with id 2 first, so picking by position instead of by id would give the wrong mode.
    const std::vector<wire::ShopAttribute> attributes{{.id = 2, .mode = 1, .remain = 4},
                                                      {.id = 1, .mode = 2}};
    const auto row = Utility::toClientShopIAP(attributes, {.id = 2, .product_id = "p", .tab = 0});
    EXPECT_EQ(row.mode, 1U);
    EXPECT_EQ(row.remain, 4U);
    // An id without an attribute gets mode 0, which shows no limit.
    EXPECT_EQ(Utility::toClientShopIAP(attributes, {.id = 3, .product_id = "p", .tab = 0}).mode, 0U);
}

}  // namespace
}  // namespace qf
