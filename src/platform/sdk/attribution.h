/// What the game uses of the Adjust attribution SDK.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qf::sdk {

// Abstract interface through which the game starts attribution and hands over its push token and
// revenue events. News travels the other way, through the callback given in Config.
class Attribution {
public:
    enum class Environment { Sandbox, Production };

    /// Which advertising brought this installation.
    struct Source {
        std::string network;
        std::string campaign;
    };

    struct Config {
        std::string appToken;
        // Production has to be asked for: a Config that leaves this out names the sandbox.
        Environment environment = Environment::Sandbox;
        std::array<int64_t, 5> appSecret{};
        int logLevel = 0;
        std::function<void(const Source&)> onAttributionChanged;
        std::string callbackObjectName;
    };

    struct RevenueEvent {
        // Compares the amount exactly, and a missing currency differs from an empty one.
        bool operator==(const RevenueEvent&) const = default;

        std::string eventToken;
        double amount = 0;
        std::optional<std::string> currency;
    };

    virtual ~Attribution() = default;

    virtual void Start(Config config) = 0;

    /// May come before `Start`.
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void Track(const RevenueEvent& event) = 0;
};

}  // namespace qf::sdk
