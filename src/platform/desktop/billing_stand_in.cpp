#include "platform/desktop/billing_stand_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qf::desktop {
namespace {

using Listener = sdk::BillingListener;

constexpr const char* CANCELLED_TEXT = "The purchase was cancelled.";

}  // namespace

void BillingStandIn::Send(Message message, std::string argument) const {
    Later([this, message, argument] {
        if (listener) {
            (*listener.*message)(argument);
        }
    });
}

void BillingStandIn::SendFailure(const std::string& productId, Failure code, const std::string& error) const {
    const Json failure =
        Json::Object{{"code", static_cast<int>(code)}, {"productId", productId}, {"error", error}};
    Send(&Listener::IapPurchaseFailed, failure.Dump());
}

void BillingStandIn::Bind(const std::string&, Handle<Listener> newListener) {
    listener = std::move(newListener);
    // What the file lacks is only here, and must not give way to the file's older list.
    if (unsaved) {
        SaveHeld();
    } else {
        held = LoadHeldPurchases();
    }
    Call("/store/products", {{"ids", productIds}}, [this](const Reply& reply) { Connected(reply); });
}

void BillingStandIn::Connected(const Reply& reply) {
    if (!reply.Succeeded()) {
        Send(&Listener::IapReady, reply.error);
        Send(&Listener::IapRestoreFailed, reply.error);
        return;
    }
    for (const Json& item : reply.body["products"].Items()) {
        const std::string id = TextOf(item, "id");
        products[id] = {id,
                        TextOf(item, "title"),
                        TextOf(item, "description"),
                        TextOf(item, "price"),
                        item["amount"].Number().value_or(0),
                        TextOf(item, "currency")};
    }
    std::vector<std::string> owned;
    std::ranges::transform(held, std::back_inserter(owned), &HeldPurchase::productId);
    Send(&Listener::IapReady, "ok");
    Send(&Listener::IapRefresh, ToJson(held).Dump());
    Send(&Listener::IapRestored, fmt::to_string(fmt::join(owned, ",")));
}

std::optional<sdk::Billing::Product> BillingStandIn::GetProductDetails(const std::string& productId) const {
    const auto found = products.find(productId);
    return found == products.end() ? std::nullopt : std::optional(found->second);
}

void BillingStandIn::Purchase(const std::string& productId) {
    if (unsaved) {
        SaveHeld();
    }
    const auto product = GetProductDetails(productId);
    if (!product) {
        SendFailure(productId, Failure::ItemUnavailable, "The store does not sell this product.");
    } else if (FindHeld(productId) != held.end()) {
        SendFailure(productId, Failure::AlreadyOwned,
                    "An earlier purchase of this product is still being delivered.");
        // Gives the earlier receipt another chance to get through, without waiting for a restart.
        Send(&Listener::IapRefresh, ToJson(held).Dump());
    } else if (prompts.ConfirmPurchase && !IsForced()) {
        prompts.ConfirmPurchase(*product, Guard([this, productId](bool confirmed) {
            confirmed ? Pay(productId) : SendFailure(productId, Failure::UserCancelled, CANCELLED_TEXT);
        }));
    } else {
        Pay(productId);
    }
}

void BillingStandIn::Pay(const std::string& productId) {
    Call("/store/purchase", {{"product_id", productId}},
         [this, productId](const Reply& reply) { Paid(productId, reply); });
}

void BillingStandIn::Paid(const std::string& productId, const Reply& reply) {
    if (reply.outcome == sdk::Outcome::Cancelled) {
        SendFailure(productId, Failure::UserCancelled, CANCELLED_TEXT);
    } else if (!reply.Succeeded()) {
        SendFailure(productId, reply.wasReached ? Failure::Error : Failure::ServiceUnavailable, reply.error);
    } else {
        held.push_back({productId, TextOf(reply.body, "transaction_id"), TextOf(reply.body, "token"),
                        TextOf(reply.body, "transaction"), TextOf(reply.body, "signature")});
        SaveHeld();
        Send(&Listener::IapPurchased, held.back().ToJson().Dump());
    }
}

void BillingStandIn::Consume(const std::string& productId) {
    const auto purchase = FindHeld(productId);
    if (purchase == held.end()) {
        Send(&Listener::IapConsumeFailed, productId);
        return;
    }
    Send(&Listener::IapConsumed, purchase->ToJson().Dump());
    held.erase(purchase);
    SaveHeld();
}

void BillingStandIn::Acknowledge(const std::string& productId) {
    const auto purchase = FindHeld(productId);
    if (purchase == held.end()) {
        Send(&Listener::IapAcknowledgeFailed, productId);
        return;
    }
    purchase->acknowledged = true;
    SaveHeld();
    Send(&Listener::IapAcknowledged, purchase->ToJson().Dump());
}

std::vector<HeldPurchase>::iterator BillingStandIn::FindHeld(const std::string& productId) {
    return std::ranges::find(held, productId, &HeldPurchase::productId);
}

void BillingStandIn::SaveHeld() {
    // A full disk must not keep a paid purchase from being delivered in this run.
    try {
        SaveHeldPurchases(held);
        unsaved = false;
        toldUnsaved = false;
    } catch (const std::exception& error) {
        Log::Warning("The store's purchases cannot be saved: {}", error.what());
        unsaved = true;
        // Said once for each run of failures, and only while a purchase would be lost with the game.
        if (!held.empty() && !std::exchange(toldUnsaved, true)) {
            CallIfSet(prompts.PurchaseNotSaved);
        }
    }
}

}  // namespace qf::desktop
