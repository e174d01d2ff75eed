/// Ties store purchases to the game server's shop: the server names the product of a shop row, the store
/// sells it, and the server is told of the purchase, counts it and credits it.
#pragma once

#include <map>
#include <set>

#include "data/tables/database.h"
#include "shop/iap/remote.h"

namespace qf {

struct DelegateReceiver;
class DialogBuilder;

class RemoteShopIap : public Lifetime {
public:
    using BuyResult = std::function<void(uint32_t shopId, bool success)>;

    /// All four outlive the coordinator.
    RemoteShopIap(const Database& database, const DialogBuilder& dialogBuilder, DelegateReceiver& receiver,
                  Vusk::IAP::Remote& remoteIap);

    Subscription SubscribeShopBuyResult(Owner owner, BuyResult action);
    void UnsubscribeShopBuyResult(const Owner& owner) { OnShopBuyResult.Remove(owner); }

    bool IsPendingPurchase(uint32_t shopId) const { return pendingPurchaseIap.contains(shopId); }
    /// The purchases left of a limited row as counted here since start-up; 1 for a row not bought here.
    uint32_t GetPurchaseProductRemain(uint32_t shopId) const;
    void AddShopItemPending(uint32_t shopId) { pendingPurchaseIap.insert(shopId); }

    /// The server's answer to a buy request: buys `productId` at the store.
    void Purchase(const std::string& productId);
    void AddPurchaseShopSuccess(uint32_t shopId);

    Vusk::IAP::Remote& GetRemote() const { return remoteIap; }

private:
    void OnPurchased(uint32_t askedShopId, const Vusk::IAP::PurchaseDetails& details);
    void OnFailed(uint32_t askedShopId, const Vusk::IAP::PurchaseFailure& failure);
    /// The row of the product that the store reports, which a late answer to an earlier purchase makes
    /// differ from the one asked for last.
    uint32_t RowOf(const std::string& productId, uint32_t askedShopId) const;

    const Database& database;
    const DialogBuilder& dialogBuilder;
    Vusk::IAP::Remote& remoteIap;
    std::set<uint32_t> pendingPurchaseIap;
    std::map<uint32_t, uint32_t> limitPurchaseRemain;
    Event<uint32_t, bool> OnShopBuyResult;
};

/// The store's configuration: its key and the products, which the table "configs/iap" replaces.
struct IAPConfig {
    static std::string IAPGooglePlayKey();
    static const std::vector<std::string>& IAPConsumableProductsID();
    static const std::vector<std::string>& IAPNonConsumableProductsID();
    static void LoadData(std::vector<std::string> consumable, std::vector<std::string> nonConsumable);
};

/// The start-up task that connects to the store; it finishes at once, without waiting for the store.
/// `onReady` runs when the store is ready. `provider` and `remote` live for the run.
void SetupIap(const Database& database, std::unique_ptr<Vusk::IAP::IIAPProvider>& provider,
              Vusk::IAP::Remote& remote, Action onReady);

}  // namespace qf
