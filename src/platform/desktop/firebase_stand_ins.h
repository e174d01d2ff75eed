/// Firebase on a desktop. Only authentication talks to anyone, and that is the local server.
#pragma once

#include <optional>

#include "platform/desktop/stand_in.h"
#include "platform/sdk/firebase.h"

namespace qf::desktop {

class FirebaseAppStandIn : public StandIn, public sdk::FirebaseApp {
public:
    void CheckAndFixDependencies(Owner owner, std::function<void(bool)> done) override;
};

/// Keeps the latest events for inspection.
class AnalyticsStandIn : public sdk::Analytics {
public:
    struct LoggedEvent {
        bool operator==(const LoggedEvent&) const = default;

        std::string name;
        std::vector<Parameter> parameters;
    };

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    bool isCollecting = false;
    std::string userId;
    std::vector<LoggedEvent> events;
};

class MessagingStandIn : public StandIn, public sdk::Messaging {
public:
    void GetToken(Owner owner, sdk::AnswerCallback<std::string> done) override;
    void SubscribeToken(Owner owner, std::function<void(const std::string&)> handler) override;
    void SubscribeMessages(Owner owner, std::function<void(const Message&)> handler) override;

    /// Act as the push service would.
    void RenewToken();
    void Deliver(Message message);

private:
    Event<const std::string&> tokenReceived;
    Event<const Message&> messageReceived;
};

class DynamicLinksStandIn : public StandIn, public sdk::DynamicLinks {
public:
    void Subscribe(Owner owner, std::function<void(const std::string&)> handler) override;

    /// Acts as if the player had followed `url` into the game.
    void Deliver(std::string url);

private:
    Event<const std::string&> linkReceived;
    std::optional<std::string> waitingLink;
};

class AuthenticationStandIn : public StandIn, public sdk::Authentication {
public:
    void SignIn(const GoogleCredential& credential, Owner owner, sdk::AnswerCallback<User> done) override;
    void RefreshIdToken(Owner owner, sdk::AnswerCallback<std::string> done) override;
    void SignOut() override { refreshToken.clear(); }

private:
    std::string refreshToken;
};

}  // namespace qf::desktop
