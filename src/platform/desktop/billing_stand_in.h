/// The store on a desktop. No money is charged: the local server lists the products and signs the receipts.
#pragma once

#include <map>
#include <vector>

#include "platform/desktop/held_purchases.h"
#include "platform/desktop/stand_in.h"
#include "platform/sdk/billing.h"

namespace qf::desktop {

class BillingStandIn : public StandIn, public sdk::Billing {
public:
    /// `prompts` outlives the stand-in.
    explicit BillingStandIn(const Prompts& prompts) : prompts(prompts) {}

    void BindAdd(const std::string& productId) override { productIds.emplace_back(productId); }
    void Bind(const std::string& publicKey, Handle<sdk::BillingListener> listener) override;
    std::optional<Product> GetProductDetails(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void Consume(const std::string& productId) override;
    void Acknowledge(const std::string& productId) override;

    const std::vector<HeldPurchase>& Held() const { return held; }

private:
    using Message = void (sdk::BillingListener::*)(const std::string&);

    void Send(Message message, std::string argument) const;
    void SendFailure(const std::string& productId, Failure code, const std::string& error) const;
    void Connected(const Reply& reply);
    void Pay(const std::string& productId);
    void Paid(const std::string& productId, const Reply& reply);
    std::vector<HeldPurchase>::iterator FindHeld(const std::string& productId);
    void SaveHeld();

    const Prompts& prompts;
    Handle<sdk::BillingListener> listener;
    Json::Array productIds;
    std::map<std::string, Product> products;
    std::vector<HeldPurchase> held;
    /// Set while `held` has changes that the file lacks; they are written again at every later change.
    bool unsaved = false;
    bool toldUnsaved = false;
};

}  // namespace qf::desktop
