/// The store-purchase facade that the game holds for the whole run: it starts purchases and reports how
/// they ended. What a purchase buys is the game's business; the provider takes care of the receipt.
#pragma once

#include <optional>

#include "shop/iap/purchase_records.h"

namespace qf::Vusk::IAP {

class Remote : public Lifetime {
public:
    bool IsReady() const;

    /// Throws "Invaild IAP provider" without a provider. Run once.
    void Setup(const IAPData& data, std::optional<RemoteCallback> callback);

    /// A purchase refused before the store calls `onPurchaseFailed` at once. Otherwise the pair replaces
    /// that of the previous purchase, and every later report of the store goes to it.
    void Purchase(const std::string& productId, PurchasedAction onPurchased,
                  PurchaseFailedAction onPurchaseFailed);

    std::optional<ProductDetails> GetProductDetails(const std::string& productId) const;
    void SetGameUserAndServerId(const std::string& user, int serverId);

private:
    IAPData setupdata;
    Action onReady;
    Action onRestored;
    Action onRestoreFailed;
    PurchasedAction onPurchasedCallback;
    PurchaseFailedAction onPurchaseFailedCallback;
};

}  // namespace qf::Vusk::IAP
