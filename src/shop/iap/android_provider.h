/// The store provider over the store-billing plug-in: it starts purchases, and keeps the store and the
/// payment server in step. A consumable purchase is consumed only once the payment server has accepted its
/// receipt; until then the store keeps it and reports it again at the next refresh.
#pragma once

#include <set>

#include "engine/scene/component.h"
#include "platform/sdk/billing.h"
#include "shop/iap/iap_user_data.h"
#include "shop/iap/purchase_records.h"

namespace qf::Vusk::IAP {

/// The static calls into the plug-in.
namespace IAP_Binder {

/// Names the products on the run's first call only, then connects.
void Bind(const std::string& key, Handle<sdk::BillingListener> listener, const std::vector<std::string>& ids);
std::optional<ProductDetails> GetProductDetails(const std::string& productId);
void Purchase(const std::string& productId);
void Consume(const std::string& productId);
void Acknowledge(const std::string& productId);

}  // namespace IAP_Binder

namespace Provider {

class Android : public IIAPProvider, public Lifetime {
public:
    static constexpr auto LISTENER_NAME = "RemoteIAP-Android";

    /// The object that the plug-in reports to; it survives scene changes.
    class AndroidNativeListener : public Component, public sdk::BillingListener {
    public:
        static constexpr int USER_CANCELLED_CODE = 1;
        static constexpr int ITEM_UNAVAILABLE_CODE = 4;

        void IapReady(const std::string& status) override;
        void IapPurchased(const std::string& purchase) override;
        void IapPurchaseFailed(const std::string& failure) override;
        void IapRestored(const std::string& productIds) override;
        void IapRestoreFailed(const std::string& error) override;
        void IapRefresh(const std::string& purchases) override;

        Handle<Android> android;
    };

    explicit Android(std::string googlePlayKey);

    Event<>& OnReady() override { return onReady; }
    Event<>& OnRestored() override { return onRestored; }
    Event<>& OnRestoreFailed() override { return onRestoreFailed; }
    Event<const PurchaseDetails&>& OnPurchased() override { return onPurchased; }
    Event<const PurchaseFailure&>& OnPurchaseFailed() override { return onPurchaseFailed; }
    /// Never raised: this store does not defer purchases.
    Event<>& OnPurchaseDeferred() override { return onPurchaseDeferred; }

    bool IsReady() const override { return isReady; }
    std::optional<ProductDetails> GetProductDetails(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void SetGameUserAndServerId(const std::string& user, int serverId) override;
    void Setup(const std::string& gameId, const std::vector<std::string>& consumableProducts,
               const std::vector<std::string>& nonConsumableProducts) override;

private:
    void Ready(const std::string& status);
    void Purchased(const std::string& json);
    void PurchaseFailed(const std::string& json);
    void Refresh(const std::string& json);
    void SubmitPurchaseToken(const PurchaseDetails& purchase);

    std::string serverUrl;
    UserData userData;
    std::string googlePlayKey;
    std::string gameId;
    bool isReady = false;
    Event<> onReady;
    Event<> onRestored;
    Event<> onRestoreFailed;
    Event<const PurchaseDetails&> onPurchased;
    Event<const PurchaseFailure&> onPurchaseFailed;
    Event<> onPurchaseDeferred;
    std::set<std::string> consumable;
    std::set<std::string> nonConsumable;
    std::string purchasingProductId;
    Handle<AndroidNativeListener> iapNativeListener;
};

}  // namespace Provider
}  // namespace qf::Vusk::IAP
