/// Registers the player's name and this device's messaging token with the push server, and receives
/// notifications.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/component.h"
#include "platform/sdk/firebase.h"
#include "platform/sdk/native_plugins.h"

namespace qf::Vusk {

class RemoteNotification : public Component, public sdk::NotificationListener {
public:
    using Data = std::map<std::string, std::string>;

    struct FirebasePayload {
        sdk::Messaging::Message e;
    };

    struct AndroidForwardPayload {
        Data data;
    };

    using Payload = std::variant<FirebasePayload, AndroidForwardPayload>;

    static constexpr const char* NAME = "VUSK_REMOTE_NOTIFICATION";

    static Event<const Payload&>& OnRemoteNotificationEventReceived();

    /// Only the first call counts.
    static void Setup(std::string appId, std::string appToken);

    /// Registers as soon as the device token is known too. Does nothing before `Setup`.
    static void Login(std::string username);

    void EventRemoteNotification(const std::string& payload) override;

private:
    struct Pair {
        std::string user;
        std::string deviceToken;
    };

    void Start() override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const sdk::Messaging::Message& message);

    void Register();
    void WithdrawMarkedPair();

    /// `operation` is the endpoint's path segment, `noun` what the log calls it.
    void Post(std::string_view operation, std::string noun, const Pair& pair, Action onAccepted);

    std::string appId;
    std::string appToken;
    std::optional<std::string> currentUsername;
    std::optional<std::string> currentDeviceToken;
};

}  // namespace qf::Vusk
