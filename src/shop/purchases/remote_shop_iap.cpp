/*
 * Carries a purchase from the server's product id to the store and its outcome back to the shop.
 * `Purchase` starts the sale, which ends in `OnPurchased` or `OnFailed`; both clear the row's
 * pending mark and announce the result to the subscribers. A success is also sent to the server
 * and counted against the row's limit. `SetupIap` loads the product lists into the run state
 * before it connects the store, because the store is set up from those lists.
 */
#include "shop/purchases/remote_shop_iap.h"

#include "core/state/analytics.h"
#include "engine/base/run_state.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "platform/deployment/deployment.h"
#include "services/adjust.h"
#include "shop/iap/android_provider.h"
#include "ui/game/dialog_builder.h"

namespace qf {
namespace {

using Vusk::IAP::PurchaseFailedType;

// Built-in lists that hold until `LoadData` replaces them.
struct ProductLists {
    std::vector<std::string> consumable{
        "com.harvo.quillfen.gold_t1",   "com.harvo.quillfen.gold_t4",   "com.harvo.quillfen.gold_t10",
        "com.harvo.quillfen.gold_t20",  "com.harvo.quillfen.gold_t50",  "com.harvo.quillfen.gold_t60",
        "com.harvo.quillfen.newbie_t1", "com.harvo.quillfen.newbie_t4", "com.harvo.quillfen.newbie_t6"};
    std::vector<std::string> nonConsumable;
};

}  // namespace

RemoteShopIap::RemoteShopIap(const Database& database, const DialogBuilder& dialogBuilder,
                             DelegateReceiver& receiver, Vusk::IAP::Remote& remoteIap)
    : database(database), dialogBuilder(dialogBuilder), remoteIap(remoteIap) {
    receiver.OnShopIAP.Add(this, [this](const std::string& productId) { Purchase(productId); });
}

Subscription RemoteShopIap::SubscribeShopBuyResult(Owner owner, BuyResult action) {
    return OnShopBuyResult.Add(std::move(owner), std::move(action));
}

// A row has no entry until a limited purchase succeeds, and a row without a limit never gets one,
// so 1 reads as "still available" for both.
uint32_t RemoteShopIap::GetPurchaseProductRemain(uint32_t shopId) const {
    const auto found = limitPurchaseRemain.find(shopId);
    return found == limitPurchaseRemain.end() ? 1 : found->second;
}

void RemoteShopIap::Purchase(const std::string& productId) {
    // Looked up before the sale and captured by value, so that both callbacks have a row to fall
    // back on if the store names a product that is not in the table.
    const uint32_t shopId = database.GetShopIapEntry(productId).Id;
    remoteIap.Purchase(
        productId,
        Guard([this, shopId](const Vusk::IAP::PurchaseDetails& details) { OnPurchased(shopId, details); }),
        Guard([this, shopId](const Vusk::IAP::PurchaseFailure& failure) { OnFailed(shopId, failure); }));
    Utility::SendFirebaseLog("in_app_purchase_start");
}

uint32_t RemoteShopIap::RowOf(const std::string& productId, uint32_t askedShopId) const {
    const Database::ShopEntry* row = database.GetTables().shopIapEntry.Find(productId);
    return row != nullptr ? row->Id : askedShopId;
}

// The pending mark and the count are updated before the subscribers run, so a subscriber that asks
// `IsPendingPurchase` or `GetPurchaseProductRemain` gets the state after this purchase.
void RemoteShopIap::OnPurchased(uint32_t askedShopId, const Vusk::IAP::PurchaseDetails& details) {
    const uint32_t shopId = RowOf(details.ProductId(), askedShopId);
    pendingPurchaseIap.erase(shopId);
    NetworkHelper::SendShopIAPCompleted(details.ProductId());
    Utility::SendFirebaseLog("purchased");
    AddPurchaseShopSuccess(shopId);
    OnShopBuyResult.Invoke(shopId, true);
    // The store may have no details for the product; the revenue event then goes out with price 0
    // and no currency.
    const std::optional<Vusk::IAP::ProductDetails> product = remoteIap.GetProductDetails(details.ProductId());
    Vusk::Adjust::SetupRevenueEvent(Deployment::Current().plugins.AdjustPurchaseToken,
                                    product ? product->PriceAmount : 0,
                                    product ? std::optional(product->CurrencyCode) : std::nullopt);
}

// A cancelled purchase gets a plain notice, and an unavailable product or unknown error a dialog
// with the store's own text. Other failures open no dialog here, but the subscribers still hear of
// them, so a waiting button can be released.
void RemoteShopIap::OnFailed(uint32_t askedShopId, const Vusk::IAP::PurchaseFailure& failure) {
    const uint32_t shopId = RowOf(failure.productId, askedShopId);
    pendingPurchaseIap.erase(shopId);
    if (failure.type == PurchaseFailedType::UserCancelled) {
        dialogBuilder.CreateNoticeDialog("notice", "iap_purchase_cancel");
    } else if (failure.type == PurchaseFailedType::ProductUnavailable ||
               failure.type == PurchaseFailedType::UnknownError) {
        dialogBuilder.Open<UINoticeDialog>(
            DialogBuilder::Prefix + "NoticeDialog", LocalizedString("iap_purchase_error"),
            NonLocalizedString(fmt::format("{} {}", Vusk::IAP::NameOf(failure.type), failure.error)),
            Action{});
    }
    OnShopBuyResult.Invoke(shopId, false);
}

// The first success seeds the entry from the table's limit and then takes one off: with a limit of
// 3, the first purchase leaves 2, the third 0, and a fourth stays at 0 instead of wrapping the
// unsigned count. A limit of 0 means unlimited, so such a row is not tracked.
void RemoteShopIap::AddPurchaseShopSuccess(uint32_t shopId) {
    auto found = limitPurchaseRemain.find(shopId);
    if (found == limitPurchaseRemain.end()) {
        const Database::ShopEntry* row = database.GetShopIapEntryById(shopId);
        if (row == nullptr || row->Limit.Count == 0) {
            return;
        }
        found = limitPurchaseRemain.emplace(shopId, row->Limit.Count).first;
    }
    found->second = found->second > 0 ? found->second - 1 : 0;
}

std::string IAPConfig::IAPGooglePlayKey() {
    return Deployment::Current().keys.storePublicKey;
}

const std::vector<std::string>& IAPConfig::IAPConsumableProductsID() {
    return RunState<ProductLists>().consumable;
}

const std::vector<std::string>& IAPConfig::IAPNonConsumableProductsID() {
    return RunState<ProductLists>().nonConsumable;
}

// Replaces both lists as a whole, without merging: an empty list from the table leaves no products
// of that kind.
void IAPConfig::LoadData(std::vector<std::string> consumable, std::vector<std::string> nonConsumable) {
    RunState<ProductLists>() = {std::move(consumable), std::move(nonConsumable)};
}

void SetupIap(const Database& database, std::unique_ptr<Vusk::IAP::IIAPProvider>& provider,
              Vusk::IAP::Remote& remote, Action onReady) {
    const Database::IAPData& table = database.GetIAPData();
    IAPConfig::LoadData(table.consumable, table.nonconsumable);
    Log::Info("setup iap");
    // `remote` receives a bare pointer, so `provider` keeps the ownership and must not be reset
    // while the store is in use.
    provider = std::make_unique<Vusk::IAP::Provider::Android>(IAPConfig::IAPGooglePlayKey());
    remote.Setup({.Provider = provider.get(),
                  .GameId = Deployment::Current().plugins.HARVOGameID,
                  .ConsumableProducts = IAPConfig::IAPConsumableProductsID(),
                  .NonConsumableProducts = IAPConfig::IAPNonConsumableProductsID()},
                 Vusk::IAP::RemoteCallback{.OnReady = std::move(onReady),
                                           .OnRestored = [] { Log::Info("IAP Restored"); },
                                           .OnRestoreFailed = [] { Log::Info("IAP Restore Failed"); }});
    for (const std::string& id : IAPConfig::IAPConsumableProductsID()) {
        Log::Info("{}", id);
    }
    for (const std::string& id : IAPConfig::IAPNonConsumableProductsID()) {
        Log::Info("{}", id);
    }
}

}  // namespace qf
