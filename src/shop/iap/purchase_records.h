/// The records that pass between the game, the store-purchase library and a store provider.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace qf::Vusk::IAP {

/// One store purchase; read-only once made.
class PurchaseDetails {
public:
    PurchaseDetails() = default;
    PurchaseDetails(std::string productId, std::string transactionId, std::string token,
                    std::string transaction, std::string signature, bool acknowledged);

    /// Missing members are empty, and false.
    static PurchaseDetails FromJson(const std::string& json);
    /// Throws std::out_of_range when one of the six keys is missing. A value of the wrong kind is empty.
    static PurchaseDetails FromDictionary(const std::map<std::string, std::any>& data);

    const std::string& ProductId() const { return productId; }
    const std::string& TransactionId() const { return transactionId; }
    const std::string& Token() const { return token; }
    /// The store's purchase record as the store signed it.
    const std::string& Transaction() const { return transaction; }
    const std::string& Signature() const { return signature; }
    bool Acknowledged() const { return acknowledged; }

private:
    std::string productId;
    std::string transactionId;
    std::string token;
    std::string transaction;
    std::string signature;
    bool acknowledged = false;
};

/// What the store knows of a product.
struct ProductDetails {
    std::string ProductId;
    std::string Title;
    std::string Description;
    /// As the store formats it, with its currency sign.
    std::string Price;
    double PriceAmount = 0;
    std::string CurrencyCode;
};

/// Why a purchase failed.
enum class PurchaseFailedType {
    NotInitial,
    NotReady,
    ProductIdNotfound,
    Deferred,
    UserCancelled,
    ProductUnavailable,
    UnknownError
};

const char* NameOf(PurchaseFailedType type);

/// The store's answer to a purchase that did not happen.
struct PurchaseFailure {
    std::string productId;
    PurchaseFailedType type = PurchaseFailedType::UnknownError;
    std::string error;
};

using PurchasedAction = std::function<void(const PurchaseDetails&)>;
using PurchaseFailedAction = std::function<void(const PurchaseFailure&)>;

/// A store, as the library uses it. Its events run on the main thread.
class IIAPProvider {
public:
    virtual ~IIAPProvider() = default;

    virtual Event<>& OnReady() = 0;
    virtual Event<>& OnRestored() = 0;
    virtual Event<>& OnRestoreFailed() = 0;
    /// Only for purchases that a purchase flow completed.
    virtual Event<const PurchaseDetails&>& OnPurchased() = 0;
    virtual Event<const PurchaseFailure&>& OnPurchaseFailed() = 0;
    virtual Event<>& OnPurchaseDeferred() = 0;

    virtual bool IsReady() const = 0;
    virtual std::optional<ProductDetails> GetProductDetails(const std::string& productId) const = 0;
    /// The outcome comes later, through `OnPurchased` or `OnPurchaseFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    virtual void SetGameUserAndServerId(const std::string& user, int serverId) = 0;
    virtual void Setup(const std::string& gameId, const std::vector<std::string>& consumableProducts,
                       const std::vector<std::string>& nonConsumableProducts) = 0;
};

struct IAPData {
    /// Required; lives as long as the `Remote` it is given to.
    IIAPProvider* Provider = nullptr;
    std::string GameId;
    /// Consumed after each purchase.
    std::vector<std::string> ConsumableProducts;
    /// Only acknowledged.
    std::vector<std::string> NonConsumableProducts;
};

/// Each may be unset.
struct RemoteCallback {
    Action OnReady;
    Action OnRestored;
    Action OnRestoreFailed;
};

}  // namespace qf::Vusk::IAP
