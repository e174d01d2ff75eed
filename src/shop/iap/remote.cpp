/*
 * Connects the game to one store provider: Setup subscribes to its events and then starts it, and
 * Purchase checks a request locally before passing the product id on. Reports come back through
 * those subscriptions to one stored pair of purchase callbacks. Before Setup there is no provider,
 * so queries answer false or nothing and purchases are refused.
 */
#include "shop/iap/remote.h"

#include <stdexcept>

namespace qf::Vusk::IAP {

bool Remote::IsReady() const {
    return setupdata.Provider != nullptr && setupdata.Provider->IsReady();
}

void Remote::Setup(const IAPData& data, std::optional<RemoteCallback> callback) {
    if (data.Provider == nullptr) {
        throw std::invalid_argument("Invaild IAP provider");
    }
    setupdata = data;
    const RemoteCallback callbacks = callback.value_or(RemoteCallback{});
    onReady = callbacks.OnReady;
    onRestored = callbacks.OnRestored;
    onRestoreFailed = callbacks.OnRestoreFailed;

    IIAPProvider& provider = *setupdata.Provider;
    // Subscribed before the provider's own Setup runs, so a report raised during it already has a
    // listener.
    provider.OnReady().Add(this, [this] { CallIfSet(onReady); });
    provider.OnRestored().Add(this, [this] { CallIfSet(onRestored); });
    provider.OnRestoreFailed().Add(this, [this] { CallIfSet(onRestoreFailed); });
    provider.OnPurchased().Add(
        this, [this](const PurchaseDetails& details) { CallIfSet(onPurchasedCallback, details); });
    provider.OnPurchaseFailed().Add(
        this, [this](const PurchaseFailure& failure) { CallIfSet(onPurchaseFailedCallback, failure); });
    // A deferred purchase is reported as a failure, but the pair stays stored, so a later success
    // can still reach it.
    provider.OnPurchaseDeferred().Add(this, [this] {
        CallIfSet(onPurchaseFailedCallback,
                  PurchaseFailure{.productId = "", .type = PurchaseFailedType::Deferred});
    });
    provider.Setup(setupdata.GameId, setupdata.ConsumableProducts, setupdata.NonConsumableProducts);
}

void Remote::Purchase(const std::string& productId, PurchasedAction onPurchased,
                      PurchaseFailedAction onPurchaseFailed) {
    const auto refuse = [&](PurchaseFailedType type) {
        CallIfSet(onPurchaseFailed, PurchaseFailure{.productId = productId, .type = type});
    };
    // Tested before IsReady, which is also false without a provider and would turn this case into
    // NotReady.
    if (setupdata.Provider == nullptr) {
        return refuse(PurchaseFailedType::NotInitial);
    }
    if (!IsReady()) {
        return refuse(PurchaseFailedType::NotReady);
    }
    if (!GetProductDetails(productId)) {
        return refuse(PurchaseFailedType::ProductIdNotfound);
    }
    // Stored before the provider is called, so that an immediate report goes to this purchase's
    // pair.
    onPurchasedCallback = std::move(onPurchased);
    onPurchaseFailedCallback = std::move(onPurchaseFailed);
    setupdata.Provider->Purchase(productId);
}

std::optional<ProductDetails> Remote::GetProductDetails(const std::string& productId) const {
    return setupdata.Provider != nullptr ? setupdata.Provider->GetProductDetails(productId) : std::nullopt;
}

void Remote::SetGameUserAndServerId(const std::string& user, int serverId) {
    if (setupdata.Provider != nullptr) {
        setupdata.Provider->SetGameUserAndServerId(user, serverId);
    }
}

}  // namespace qf::Vusk::IAP
