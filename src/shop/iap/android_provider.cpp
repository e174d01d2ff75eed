/*
 * Takes purchases from setup to settlement. Setup sorts the products into two sets, creates the
 * listener and binds it; the plug-in's reports then enter through the listener, which passes them
 * to the private methods of Android. There the product's set picks the way to settle it: a
 * consumable goes to SubmitPurchaseToken and a non-consumable is acknowledged directly. Purchases
 * from a flow and those listed by a refresh are settled the same way, but only the former raise
 * onPurchased.
 */
#include "shop/iap/android_provider.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "platform/deployment/deployment.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::IAP {
namespace IAP_Binder {
namespace {

struct BinderState {
    bool binded = false;
};

sdk::Billing& IAP() {
    return sdk::Current().GetBilling();
}

}  // namespace

void Bind(const std::string& key, Handle<sdk::BillingListener> listener,
          const std::vector<std::string>& ids) {
    // The exchange sets the flag and returns its old value, so the loop runs on the first call and
    // ids given later are not added. The products are named before the connection is made.
    if (!std::exchange(RunState<BinderState>().binded, true)) {
        for (const std::string& id : ids) {
            IAP().BindAdd(id);
        }
    }
    IAP().Bind(key, std::move(listener));
}

std::optional<ProductDetails> GetProductDetails(const std::string& productId) {
    const std::optional<sdk::Billing::Product> product = IAP().GetProductDetails(productId);
    if (!product) {
        return std::nullopt;
    }
    // Filled by position, so this order must follow the members of ProductDetails; a swapped title
    // and description would still compile.
    return ProductDetails{product->sku,   product->title,       product->description,
                          product->price, product->priceAmount, product->currencyCode};
}

void Purchase(const std::string& productId) {
    IAP().Purchase(productId);
}

void Consume(const std::string& productId) {
    IAP().Consume(productId);
}

void Acknowledge(const std::string& productId) {
    IAP().Acknowledge(productId);
}

}  // namespace IAP_Binder

namespace Provider {
namespace {

using Listener = Android::AndroidNativeListener;

/// A JSON array of objects as a list of maps of texts and booleans; other values are kept as none.
std::vector<std::map<std::string, std::any>> ReadPurchaseList(const std::string& json) {
    std::vector<std::map<std::string, std::any>> entries;
    const Json list = Json::Parse(json);
    for (const Json& item : list.Items()) {
        std::map<std::string, std::any>& entry = entries.emplace_back();
        for (const Json::Member& member : item.Members()) {
            if (const auto text = member.value.Text()) {
                entry[member.name] = *text;
            } else if (const auto flag = member.value.Bool()) {
                entry[member.name] = *flag;
            } else {
                // The key is kept with an empty value because FromDictionary throws on a missing
                // key. A token of 5 is thus read as an empty text.
                entry[member.name] = std::any();
            }
        }
    }
    return entries;
}

}  // namespace

void Listener::IapReady(const std::string& status) {
    android->Ready(status);
}

void Listener::IapPurchased(const std::string& purchase) {
    android->Purchased(purchase);
}

void Listener::IapPurchaseFailed(const std::string& failure) {
    android->PurchaseFailed(failure);
}

// The ids are dropped; listeners of onRestored learn just that the restore succeeded.
void Listener::IapRestored(const std::string& /*productIds*/) {
    android->onRestored.Invoke();
}

void Listener::IapRestoreFailed(const std::string& /*error*/) {
    android->onRestoreFailed.Invoke();
}

void Listener::IapRefresh(const std::string& purchases) {
    android->Refresh(purchases);
}

Android::Android(std::string googlePlayKey)
    : serverUrl(Deployment::Current().addresses.payment + "/android.php"),
      googlePlayKey(std::move(googlePlayKey)) {}

std::optional<ProductDetails> Android::GetProductDetails(const std::string& productId) const {
    std::optional<ProductDetails> details = IAP_Binder::GetProductDetails(productId);
    if (!details) {
        Log::Error("IAP product id not found: {}", productId);
    }
    return details;
}

void Android::Purchase(const std::string& productId) {
    // Kept for PurchaseFailed, whose report may lack the product.
    purchasingProductId = productId;
    IAP_Binder::Purchase(productId);
}

void Android::SetGameUserAndServerId(const std::string& user, int serverId) {
    userData.SetUser(user);
    UserData::SetServerId(serverId);
}

void Android::Setup(const std::string& newGameId, const std::vector<std::string>& consumableProducts,
                    const std::vector<std::string>& nonConsumableProducts) {
    gameId = newGameId;
    // Both sets are filled before Bind, since reports are sorted by them. An id belongs in one
    // list: Purchased looks in consumable first, Refresh in nonConsumable.
    consumable = {consumableProducts.begin(), consumableProducts.end()};
    nonConsumable = {nonConsumableProducts.begin(), nonConsumableProducts.end()};
    const Handle<Node> node = Node::Create(LISTENER_NAME);
    node->MakePersistent();
    iapNativeListener = node->AddComponent<AndroidNativeListener>();
    // Set before Bind, as the listener's methods go through this handle.
    iapNativeListener->android = this;

    std::vector<std::string> ids = consumableProducts;
    ids.insert(ids.end(), nonConsumableProducts.begin(), nonConsumableProducts.end());
    IAP_Binder::Bind(googlePlayKey, iapNativeListener, ids);
}

void Android::Ready(const std::string& status) {
    if (status != "ok") {
        Log::Error("IapReady error: {}", status);
        return;
    }
    // Set before the event, so that a handler asking IsReady gets true.
    isReady = true;
    onReady.Invoke();
}

void Android::Purchased(const std::string& json) {
    const PurchaseDetails details = PurchaseDetails::FromJson(json);
    if (consumable.contains(details.ProductId())) {
        SubmitPurchaseToken(details);
    } else if (nonConsumable.contains(details.ProductId())) {
        IAP_Binder::Acknowledge(details.ProductId());
    }
    // Raised without waiting for the payment server's reply, so it does not mean that the receipt
    // was accepted. Ids in neither set are reported too.
    onPurchased.Invoke(details);
}

void Android::PurchaseFailed(const std::string& json) {
    const Json failure = Json::Parse(json);
    std::string productId = failure["productId"].Text().value_or("");
    // A report without an id is put down to the last id given to Purchase. After a purchase of
    // "gem", a report holding just code 1 becomes gem, UserCancelled, with an empty error text.
    if (productId.empty() && !purchasingProductId.empty()) {
        productId = purchasingProductId;
    }
    // A missing code is read as 0, which ends as UnknownError.
    const int code = failure["code"].Integer<int>().value_or(0);
    const PurchaseFailedType type = code == Listener::USER_CANCELLED_CODE ? PurchaseFailedType::UserCancelled
                                    : code == Listener::ITEM_UNAVAILABLE_CODE
                                        ? PurchaseFailedType::ProductUnavailable
                                        : PurchaseFailedType::UnknownError;
    onPurchaseFailed.Invoke({productId, type, failure["error"].Text().value_or("")});
}

void Android::Refresh(const std::string& json) {
    // The list may hold purchases already dealt with: acknowledged non-consumables are skipped,
    // while a consumable is submitted at each refresh that lists it.
    for (const std::map<std::string, std::any>& entry : ReadPurchaseList(json)) {
        const PurchaseDetails details = PurchaseDetails::FromDictionary(entry);
        if (nonConsumable.contains(details.ProductId())) {
            if (!details.Acknowledged()) {
                IAP_Binder::Acknowledge(details.ProductId());
            }
        } else if (consumable.contains(details.ProductId())) {
            SubmitPurchaseToken(details);
        }
    }
}

void Android::SubmitPurchaseToken(const PurchaseDetails& purchase) {
    const std::optional<std::string> user = userData.GetUser();
    // Nothing is sent or consumed without a user, so the purchase stays open for a later refresh.
    if (!user) {
        Log::Info("no user, can't submit transaction.");
        return;
    }
    // The server gets the signed record and its signature; Token() is not sent.
    const FormFields fields{{"g", gameId},
                            {"c", std::to_string(UserData::GetServerId())},
                            {"u", *user},
                            {"t", purchase.Transaction()},
                            {"s", purchase.Signature()}};
    // A reply that is not JSON, or any other status, leaves the purchase with the store for the next refresh.
    Http::Send(HttpRequest::PostForm(serverUrl, fields), iapNativeListener,
               [productId = purchase.ProductId()](const HttpResponse& response) {
                   // An HTTP success alone is not enough to consume; the body must also say "ok",
                   // and a missing status compares unequal. The id is captured by copy because the
                   // reply may come after the purchase reference has ended.
                   if (response.Succeeded() && !response.body.empty() &&
                       Json::Parse(response.body)["status"].Text() == "ok") {
                       IAP_Binder::Consume(productId);
                   }
               });
}

}  // namespace Provider
}  // namespace qf::Vusk::IAP
