/// Adjust on a desktop: it reports to nobody, and keeps what it was told for inspection.
#pragma once

#include <vector>

#include "platform/desktop/stand_in.h"
#include "platform/sdk/attribution.h"

namespace qf::desktop {

class AttributionStandIn : public StandIn, public sdk::Attribution {
public:
    void Start(Config newConfig) override {
        config = std::move(newConfig);
        if (!IsForced()) {
            Later([this] { CallIfSet(config->onAttributionChanged, Source{.network = "Organic"}); });
        }
    }

    void SetPushToken(const std::string& token) override { pushToken = token; }
    void Track(const RevenueEvent& event) override { tracked.push_back(event); }

    std::optional<Config> config;
    std::string pushToken;
    std::vector<RevenueEvent> tracked;
};

}  // namespace qf::desktop
