/// The purchases that the desktop's store still holds, kept in a file of their own between runs.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace qf::desktop {

struct HeldPurchase {
    /// The form in which the billing plug-in reports a purchase.
    Json ToJson() const;

    std::string productId;
    std::string transactionId;
    std::string token;
    std::string transaction;
    std::string signature;
    bool acknowledged = false;
};

std::vector<HeldPurchase> LoadHeldPurchases();

/// Throws when the file cannot be written.
void SaveHeldPurchases(const std::vector<HeldPurchase>& purchases);

Json ToJson(const std::vector<HeldPurchase>& purchases);

}  // namespace qf::desktop
