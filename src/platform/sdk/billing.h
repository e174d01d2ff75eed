/// The store-billing plug-in, "vusk.IAP".
#pragma once

#include <optional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::sdk {

/// Hears the plug-in's messages, on the main thread and never inside a call to it. A purchase is a JSON
/// object with "productId", "transactionId", "token", "transaction", "signature" and "acknowledged".
class BillingListener {
public:
    virtual ~BillingListener() = default;

    /// "ok", or what went wrong.
    virtual void IapReady(const std::string& status) = 0;
    virtual void IapPurchased(const std::string& purchase) = 0;
    /// A JSON object with "code", "productId" and "error".
    virtual void IapPurchaseFailed(const std::string& failure) = 0;
    /// Comma-separated.
    virtual void IapRestored(const std::string& productIds) = 0;
    virtual void IapRestoreFailed(const std::string& error) = 0;
    /// A JSON array of the purchases that the store still holds.
    virtual void IapRefresh(const std::string& purchases) = 0;

    virtual void IapConsumed(const std::string& /*purchase*/) {}
    virtual void IapConsumeFailed(const std::string& /*productId*/) {}
    virtual void IapAcknowledged(const std::string& /*purchase*/) {}
    virtual void IapAcknowledgeFailed(const std::string& /*productId*/) {}
};

class Billing {
public:
    struct Product {
        std::string sku;
        std::string title;
        std::string description;
        /// As the store shows it, with its currency sign.
        std::string price;
        double priceAmount = 0;
        std::string currencyCode;
    };

    /// The "code" of a failed purchase.
    enum class Failure {
        UserCancelled = 1,
        ServiceUnavailable = 2,
        ItemUnavailable = 4,
        Error = 6,
        AlreadyOwned = 7
    };

    virtual ~Billing() = default;

    /// Names a product before `Bind`.
    virtual void BindAdd(const std::string& productId) = 0;

    /// Connects: `IapReady`, and after "ok" `IapRefresh` and `IapRestored`.
    virtual void Bind(const std::string& publicKey, Handle<BillingListener> listener) = 0;

    /// None for a product that the store does not list.
    virtual std::optional<Product> GetProductDetails(const std::string& productId) const = 0;

    virtual void Purchase(const std::string& productId) = 0;
    virtual void Consume(const std::string& productId) = 0;
    virtual void Acknowledge(const std::string& productId) = 0;
};

}  // namespace qf::sdk
