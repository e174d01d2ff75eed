/*
 * Follows a store purchase from the client's request to the result it is shown. BeginPurchase
 * checks the row and answers with its product id. After that CreditPurchase grants the rewards and
 * NoteReport notes what the client says, and both end in ShowIfSettled, which sends the result
 * once the two name the same product. The Purchases record holds these halves between calls, and
 * its list of limited rows outlives the single purchase.
 */
#include <algorithm>

#include "server/features/features.h"
#include "server/game/inventory.h"

namespace qf::server {
namespace {

constexpr uint32_t LIMITED_COUNT_MODE = 1;

/// A purchase is shown once its receipt is credited and the client has reported it, in either order.
struct Purchases {
    static constexpr auto NAME = "Purchases";

    /// The shop row of every credited purchase that has a limit.
    std::vector<uint32_t> limitedRows;
    std::string reportedProduct;
    std::string creditedProduct;
    wire::RewardResult credit{};

    static void Describe(auto& self, auto& fields) {
        fields(wire::U16(self.limitedRows), self.reportedProduct, self.creditedProduct, self.credit);
    }
};

// Every credit of a limited row adds one entry, so counting the id gives the number bought: a
// limit of 3 with two entries leaves 1. The sum is signed and stops at 0, because an unsigned one
// would wrap to a huge number if more were credited than the limit allows.
uint64_t PurchasesLeft(const Purchases& purchases, const table::ShopEntry& row) {
    const auto bought = std::ranges::count(purchases.limitedRows, row.Id);
    return static_cast<uint64_t>(std::max<int64_t>(static_cast<int64_t>(row.Limit.Count) - bought, 0));
}

void ShowIfSettled(Call& call, Purchases& purchases) {
    if (purchases.creditedProduct != purchases.reportedProduct) {
        return;
    }
    const table::ShopEntry& row = call.database.GetShopIapEntry(purchases.creditedProduct);
    if (row.Limit.Count > 0) {
        call.Send(reply::ShopUpdateAttribute{
            {.id = row.Id, .mode = LIMITED_COUNT_MODE, .remain = PurchasesLeft(purchases, row)}});
    }
    call.Send(reply::ShopResult{purchases.credit});
    // Empties both product names and the credit, so that this result is not shown again. The
    // limited rows must be carried over, or the limits would start afresh.
    purchases = {.limitedRows = purchases.limitedRows};
}

void BeginPurchase(Call& call, const request::ShopIAPBuy& buy) {
    Purchases& purchases = call.Record<Purchases>();
    const table::ShopEntry* row = call.database.GetShopIapEntryById(buy.id);
    // A Limit.Count of 0 means no limit, so PurchasesLeft is asked only about rows that have one.
    Require(row != nullptr && (row->Limit.Count == 0 || PurchasesLeft(purchases, *row) > 0));
    RequireRoom(call);
    // Drops a report or credit left from an earlier purchase, which could otherwise settle this
    // one before its other half arrives.
    purchases = {.limitedRows = purchases.limitedRows};
    call.Send(reply::ShopIAP{row->ProductId});
}

/// The report proves nothing, so it gives nothing.
void NoteReport(Call& call, const request::ShopIAPCompleted& report) {
    Require(call.database.GetTables().shopIapEntry.Contains(report.product_id));
    Purchases& purchases = call.Record<Purchases>();
    purchases.reportedProduct = report.product_id;
    ShowIfSettled(call, purchases);
}

}  // namespace

uint64_t StorePurchasesLeft(Call& call, const table::ShopEntry& row) {
    return PurchasesLeft(call.Record<Purchases>(), row);
}

void CreditPurchase(Call& call, const Rules::Product& product) {
    Purchases& purchases = call.Record<Purchases>();
    if (const table::ShopEntry& row = call.database.GetShopIapEntry(product.id); row.Limit.Count > 0) {
        // Must come before ShowIfSettled, so that the count left which the client gets already
        // includes this purchase.
        purchases.limitedRows.push_back(row.Id);
    }
    purchases.creditedProduct = product.id;
    purchases.credit = Grant(call, product.rewards);
    AddToInbox(call, INBOX_PURCHASE, purchases.credit);
    call.Count("buy_shop");
    ShowIfSettled(call, purchases);
}

void AddPurchases(Handlers& handlers) {
    handlers.Add(BeginPurchase);
    handlers.Add(NoteReport);
}

}  // namespace qf::server
