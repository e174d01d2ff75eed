/// What all desktop stand-ins share: a forced outcome, late answers, and calls to the local server.
#pragma once

#include <string>

#include "engine/base/dispatcher.h"
#include "engine/io/json.h"
#include "platform/desktop/prompts.h"
#include "platform/sdk/answer.h"

namespace qf::desktop {

class StandIn : public Lifetime {
public:
    /// The error text of a failure that `outcome` forced.
    static constexpr const char* FORCED_FAILURE = "The service is not available.";

    /// Anything but `Succeeded` makes every request end that way, without asking the player or the server.
    sdk::Outcome outcome = sdk::Outcome::Succeeded;

protected:
    struct Reply {
        sdk::Outcome outcome = sdk::Outcome::Failed;
        /// False when the failure is the network's, not a refusal.
        bool wasReached = false;
        std::string error;
        Json body;

        bool Succeeded() const { return outcome == sdk::Outcome::Succeeded; }

        template <class T>
        sdk::Answer<T> With(T value) const {
            return {outcome, Succeeded() ? std::move(value) : T{}, error};
        }
    };

    using ReplyCallback = std::function<void(const Reply&)>;

    bool IsForced() const { return outcome != sdk::Outcome::Succeeded; }

    /// Runs `action` in the next frame, unless this stand-in is gone by then.
    void Later(Action action) const { Dispatcher::Post(this, std::move(action)); }

    /// Posts to the deployment's stand-in service. `path` starts with "/".
    void Call(const std::string& path, const Json::Object& body, ReplyCallback done) const;
    void CallUrl(std::string url, const Json::Object& body, ReplyCallback done) const;

    /// Asks the player for an account name, then posts it with `body`.
    void SignInAndCall(const Prompts& prompts, Prompts::Provider provider, std::string path,
                       Json::Object body, ReplyCallback done) const;
};

/// The member as a text; empty when it is missing.
std::string TextOf(const Json& object, std::string_view name);

/// A random id that this installation keeps under the preference `key`.
std::string InstallationId(std::string_view key);

}  // namespace qf::desktop
