/// What the game uses of Firebase: the dependency check, analytics, messaging, dynamic links and
/// authentication.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/lifetime.h"
#include "platform/sdk/answer.h"

namespace qf::sdk {

class FirebaseApp {
public:
    virtual ~FirebaseApp() = default;

    /// Always answers: start-up waits for it without a time-out.
    virtual void CheckAndFixDependencies(Owner owner, std::function<void(bool available)> done) = 0;
};

class Analytics {
public:
    struct Parameter {
        bool operator==(const Parameter&) const = default;

        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

class Messaging {
public:
    struct Message {
        std::map<std::string, std::string> data;
        /// The player opened the game from this message's notification.
        bool notificationOpened = false;
    };

    virtual ~Messaging() = default;

    virtual void GetToken(Owner owner, AnswerCallback<std::string> done) = 0;

    /// A handler hears of the current token soon after it subscribes, and then of each new one.
    virtual void SubscribeToken(Owner owner, std::function<void(const std::string& token)> handler) = 0;
    virtual void SubscribeMessages(Owner owner, std::function<void(const Message&)> handler) = 0;
};

class DynamicLinks {
public:
    virtual ~DynamicLinks() = default;

    /// A link that started the game waits for the first subscriber.
    virtual void Subscribe(Owner owner, std::function<void(const std::string& url)> handler) = 0;
};

class Authentication {
public:
    struct GoogleCredential {
        std::string idToken;
        std::string accessToken;
    };

    struct User {
        std::string userId;
        std::string displayName;
        /// Empty when the user has no photo.
        std::string photoUrl;
    };

    virtual ~Authentication() = default;

    virtual void SignIn(const GoogleCredential& credential, Owner owner, AnswerCallback<User> done) = 0;

    /// Gets a fresh ID token of the signed-in user.
    virtual void RefreshIdToken(Owner owner, AnswerCallback<std::string> done) = 0;
    virtual void SignOut() = 0;
};

}  // namespace qf::sdk
