#include "platform/desktop/firebase_stand_ins.h"

#include <utility>

#include "engine/io/prefs.h"

namespace qf::desktop {
namespace {

constexpr size_t KEPT_EVENTS = 500;
constexpr const char* MESSAGING_TOKEN_KEY = "desktop.messaging_token";

}  // namespace

void FirebaseAppStandIn::CheckAndFixDependencies(Owner owner, std::function<void(bool)> done) {
    Later(Guarded(owner, [done, available = !IsForced()] { done(available); }));
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!isCollecting) {
        return;
    }
    if (events.size() == KEPT_EVENTS) {
        events.erase(events.begin());
    }
    events.push_back({name, parameters});
}

void MessagingStandIn::GetToken(Owner owner, sdk::AnswerCallback<std::string> done) {
    const Reply reply{.outcome = outcome, .error = IsForced() ? FORCED_FAILURE : ""};
    Later(Guarded(owner, [reply, done] { done(reply.With(InstallationId(MESSAGING_TOKEN_KEY))); }));
}

void MessagingStandIn::SubscribeToken(Owner owner, std::function<void(const std::string&)> handler) {
    tokenReceived.Add(owner, handler);
    if (!IsForced()) {
        Later(Guarded(owner, [handler] { handler(InstallationId(MESSAGING_TOKEN_KEY)); }));
    }
}

void MessagingStandIn::SubscribeMessages(Owner owner, std::function<void(const Message&)> handler) {
    messageReceived.Add(owner, std::move(handler));
}

void MessagingStandIn::RenewToken() {
    Prefs::DeleteKey(MESSAGING_TOKEN_KEY);
    Later([this] { tokenReceived.Invoke(InstallationId(MESSAGING_TOKEN_KEY)); });
}

void MessagingStandIn::Deliver(Message message) {
    Later([this, message] { messageReceived.Invoke(message); });
}

void DynamicLinksStandIn::Subscribe(Owner owner, std::function<void(const std::string&)> handler) {
    linkReceived.Add(owner, std::move(handler));
    if (const auto link = std::exchange(waitingLink, std::nullopt)) {
        Deliver(*link);
    }
}

void DynamicLinksStandIn::Deliver(std::string url) {
    if (linkReceived.HasHandlers()) {
        Later([this, url] { linkReceived.Invoke(url); });
    } else {
        waitingLink = std::move(url);
    }
}

void AuthenticationStandIn::SignIn(const GoogleCredential& credential, Owner owner,
                                   sdk::AnswerCallback<User> done) {
    const Json::Object body{{"id_token", credential.idToken}, {"access_token", credential.accessToken}};
    Call("/firebase/signin", body, Guarded(owner, [this, done](const Reply& reply) {
             refreshToken = TextOf(reply.body, "refresh_token");
             done(reply.With(User{TextOf(reply.body, "user_id"), TextOf(reply.body, "display_name"),
                                  TextOf(reply.body, "photo_url")}));
         }));
}

void AuthenticationStandIn::RefreshIdToken(Owner owner, sdk::AnswerCallback<std::string> done) {
    Call("/firebase/token", {{"refresh_token", refreshToken}},
         Guarded(owner, [done](const Reply& reply) { done(reply.With(TextOf(reply.body, "id_token"))); }));
}

}  // namespace qf::desktop
