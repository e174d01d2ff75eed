/*
 * Holds one help desk client in the run's state, together with the device report and the badge
 * callback of the latest Open. Open reuses the client or replaces it, and RefreshBadge then asks
 * for the player's requests and reports the sum of their new comments. Close destroys the client
 * alone; the report and the callback stay until the next Open replaces them.
 */
#include "services/support/help_desk_session.h"

#include <memory>

#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "platform/deployment/deployment.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::HelpDeskSession {
namespace {

using sdk::HelpDesk;
using Requests = sdk::Answer<std::vector<HelpDesk::Request>>;

constexpr int64_t USER_SPEC_FIELD_ID = 900014047443;

// Being a Lifetime, the session can itself be the owner of the client's answers, independent of
// the window that opened it.
struct Session : Lifetime {
    std::unique_ptr<HelpDesk> client;
    std::string userSpec;
    BadgeCallback badge;
};

// None and zero differ: a failed or empty answer gives none, while requests without news give 0.
// Requests with 2 and 3 new comments, and one without updates, give 5.
std::optional<int> CountNewComments(const Requests& requests) {
    if (!requests.Succeeded() || requests.value.empty()) {
        return std::nullopt;
    }
    int sum = 0;
    for (const HelpDesk::Request& request : requests.value) {
        sum += request.HasUpdates() ? request.newComments : 0;
    }
    return sum;
}

HelpDesk::Settings SettingsFor(const std::string& url) {
    const Deployment::Keys& keys = Deployment::Current().keys;
    return {
        .showsOwnButtons = false,
        .pausesGame = false,
        .appId = keys.helpDeskAppId,
        .clientId = keys.helpDeskClientId,
        .url = url,
    };
}

}  // namespace

void Open(const std::string& zendeskURL, std::string spec, Owner owner, BadgeCallback badge) {
    Session& session = RunState<Session>();
    session.userSpec = std::move(spec);
    session.badge = Guarded(std::move(owner), std::move(badge));
    // A client that is still initialising is kept. RefreshBadge then does nothing yet, but the
    // callback given to Initialize calls it again later, with the badge stored just above.
    if (!session.client || session.client->GetStatus() == HelpDesk::Status::Failed) {
        session.client = sdk::Current().NewHelpDesk();
        // The answer can be ignored because RefreshBadge checks the client's status itself.
        session.client->Initialize(SettingsFor(zendeskURL), session, [](const auto&) { RefreshBadge(); });
    } else {
        RefreshBadge();
    }
}

void RefreshBadge() {
    Session& session = RunState<Session>();
    if (session.client && session.client->GetStatus() == HelpDesk::Status::Initialized) {
        // The badge is read when the answer arrives, so an answer asked for before a newer Open
        // goes to the newer callback.
        session.client->GetRequests(session, [&session](const Requests& requests) {
            CallIfSet(session.badge, CountNewComments(requests));
        });
    }
}

HelpDesk& Client() {
    const auto& client = RunState<Session>().client;
    if (!client) {
        Fail("the help desk is not open");
    }
    return *client;
}

void SubmitRequest(const std::string& text, const std::string& language, Owner owner, HelpDesk::Done done) {
    Client().CreateRequest(text, language, {{USER_SPEC_FIELD_ID, RunState<Session>().userSpec}},
                           std::move(owner), std::move(done));
}

void Close() {
    RunState<Session>().client.reset();
}

}  // namespace qf::Vusk::HelpDeskSession
