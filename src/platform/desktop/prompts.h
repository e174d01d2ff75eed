/// What a phone's system would show by itself, and a desktop has to ask the game to draw.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/billing.h"

namespace qf::desktop {

/// Each prompt calls its `answer` once. Where none is supplied, the stand-in acts as if the player had
/// agreed.
struct Prompts {
    enum class Provider { Line, Google };

    /// The longest account name that the local server accepts.
    static constexpr size_t MAX_ACCOUNT_BYTES = 40;

    /// Gets the name of a practice account, or none when the player cancels.
    using SignInAnswer = std::function<void(std::optional<std::string> account)>;
    using PurchaseAnswer = std::function<void(bool confirmed)>;

    /// Must say that the account exists only on the local server.
    std::function<void(Provider provider, const std::string& suggestedAccount, SignInAnswer answer)> SignIn;

    /// Must say plainly that no money is charged.
    std::function<void(const sdk::Billing::Product& product, PurchaseAnswer answer)> ConfirmPurchase;

    /// Shows a short message over the game for a few seconds.
    std::function<void(const std::string& message)> Toast;

    /// Must say that a purchase could not be written to this device, so the game must stay open until it
    /// has been delivered.
    std::function<void()> PurchaseNotSaved;
};

}  // namespace qf::desktop
