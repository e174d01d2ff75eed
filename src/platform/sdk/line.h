/// What the game uses of the LINE SDK: login and the profile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "platform/sdk/answer.h"

namespace qf::sdk {

class Line {
public:
    struct Profile {
        std::string userId;
        std::string displayName;
    };

    /// The messages of a failed login. LINE reports a cancelled login as a failure too.
    static constexpr const char* AUTHENTICATION_ERROR = "LINE Login Authentication error occurred";
    static constexpr const char* NETWORK_ERROR = "LINE Login Network error occurred";
    static constexpr const char* CANCELLED_ERROR = "Callback intent is null";
    static constexpr const char* UNKNOWN_ERROR = "error";

    virtual ~Line() = default;

    virtual void SetChannelId(const std::string& channelId) = 0;

    /// Fails unless someone has logged in on this device, in this run or an earlier one.
    virtual void GetProfile(Owner owner, AnswerCallback<Profile> done) = 0;
    virtual void Login(const std::vector<std::string>& scopes, Owner owner, AnswerCallback<Profile> done) = 0;
    virtual std::optional<std::string> CurrentAccessToken() const = 0;
};

}  // namespace qf::sdk
