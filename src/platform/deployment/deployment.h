/// Every address, id and key that ties a copy of the game to its servers; see config/deployment.yaml.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/deployment/plugin_info.h"

namespace qf {

struct Deployment {
    static constexpr size_t SERVER_CHANNELS = 4;

    /// Base addresses, without a trailing slash.
    struct Addresses {
        bool operator==(const Addresses&) const = default;

        /// By server channel: local, trunk, beta, release.
        std::array<std::string, SERVER_CHANNELS> login;
        std::string bundleData;
        /// Holds the notice feeds.
        std::string publisherData;
        /// Holds the legal pages.
        std::string publisherSite;
        /// Already ends in the account API's path.
        std::string harvoId;
        std::string payment;
        std::string push;
        std::string activityCollector;
        std::string exceptionCollector;
        std::string helpDesk;
        /// Where the desktop's sign-in providers and store get their tokens and receipts.
        std::string standIns;
    };

    struct Keys {
        bool operator==(const Keys&) const = default;

        std::string exceptionCollectorAccessKey;
        std::string helpDeskAppId;
        std::string helpDeskClientId;
        std::string storePublicKey;
    };

    /// Both throw std::runtime_error with a sentence that names what is wrong or missing.
    static Deployment Load(const std::filesystem::path& file);
    static Deployment Parse(std::string_view yaml);

    /// The deployment of this run; empty until `Use`.
    static const Deployment& Current();

    /// Makes `deployment` the current one, and has HTTP requests and WebSockets trust its extra root.
    static void Use(Deployment deployment);

    /// Sends every request to the one server at `origin`, such as "http://127.0.0.1:3000".
    void PointAt(const std::string& origin);

    std::string ToYaml() const;
    void Save(const std::filesystem::path& file) const;

    bool operator==(const Deployment&) const = default;

    Addresses addresses;
    /// Path of a PEM file to trust besides the system's roots, or empty.
    std::string extraTrustRoot;
    Keys keys;
    PluginInfo plugins;
};

}  // namespace qf
