/// The front of the Adjust attribution SDK: its start, the push token and revenue events.
#pragma once

#include "platform/sdk/attribution.h"

namespace qf::Vusk::Adjust {

using Environment = sdk::Attribution::Environment;
using AttributionCallback = std::function<void(const sdk::Attribution::Source&)>;

/// Numbered as in the SDK.
enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustArgs {
    std::string appToken;
    std::array<int64_t, 5> secretKey{};
};

/// `callback` may be unset; it is kept for the rest of the run.
void Setup(const AdjustArgs& adjustArgs, LogLevel level, AttributionCallback callback,
           Environment environment);

void SetDeviceToken(const std::string& pushToken);

void SetupRevenueEvent(const std::string& purchaseToken, double priceAmount,
                       std::optional<std::string> currencyCode);

}  // namespace qf::Vusk::Adjust
