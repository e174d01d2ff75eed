/// The ids, tokens and keys with which the game addresses the outside services.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qf {

struct PluginInfo {
    /// The table of the current deployment.
    static const PluginInfo& Get();

    bool operator==(const PluginInfo&) const = default;

    std::string HARVOGameID;
    std::string GameCodeName;
    std::string AppsFlyerHARVOKey;
    std::string AppIDIOS;
    std::string AdMobBannerAdIDAndroid;
    std::string AdMobBannerAdIDIOS;
    std::string AdMobInterstitialAdIDAndroid;
    std::string AdMobInterstitialAdIDIOS;
    std::string LineChannelID;
    std::string PushNotificationAppID;
    std::string PushNotificationGCNNumber;
    std::string PushNotificationClientToken;
    std::string FacebookAppId;
    std::string FacebookClientToken;
    std::string AdjustAppToken;
    /// The secret's id, then its four info numbers.
    std::array<int64_t, 5> AdjustSecretKey{};
    std::string AdjustPurchaseToken;
};

}  // namespace qf
