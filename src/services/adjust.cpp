/*
 * Passes each call straight to the current Attribution and keeps no state, so sdk::Install must
 * have run before any of them.
 */
#include "services/adjust.h"

#include "engine/base/log.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::Adjust {

void Setup(const AdjustArgs& adjustArgs, LogLevel level, AttributionCallback callback,
           Environment environment) {
    // The level crosses as a plain number: Verbose is 1, so Info arrives as 3 and Suppress as 7.
    sdk::Current().GetAttribution().Start({
        .appToken = adjustArgs.appToken,
        .environment = environment,
        .appSecret = adjustArgs.secretKey,
        .logLevel = static_cast<int>(level),
        .onAttributionChanged = std::move(callback),
        .callbackObjectName = "Adjust",
    });
    Log::Info("ADJUST : setup complete.");
}

void SetDeviceToken(const std::string& pushToken) {
    Log::Info("ADJUST : device token received.");
    sdk::Current().GetAttribution().SetPushToken(pushToken);
}

void SetupRevenueEvent(const std::string& purchaseToken, double priceAmount,
                       std::optional<std::string> currencyCode) {
    // Filled by position: purchaseToken becomes the event's eventToken.
    sdk::Current().GetAttribution().Track({purchaseToken, priceAmount, std::move(currencyCode)});
}

}  // namespace qf::Vusk::Adjust
