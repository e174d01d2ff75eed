#include "platform/desktop/stand_in.h"

#include "engine/io/crypto.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "platform/deployment/deployment.h"

namespace qf::desktop {
namespace {

using sdk::Outcome;

constexpr const char* LAST_ACCOUNT_KEY = "desktop.account";
constexpr const char* FIRST_ACCOUNT = "Coach Whiskers";

}  // namespace

void StandIn::Call(const std::string& path, const Json::Object& body, ReplyCallback done) const {
    CallUrl(Deployment::Current().addresses.standIns + path, body, std::move(done));
}

void StandIn::CallUrl(std::string url, const Json::Object& body, ReplyCallback done) const {
    if (IsForced()) {
        // Counts as reached, so a forced failure reads as a refusal: LINE answers
        // AUTHENTICATION_ERROR, not NETWORK_ERROR.
        const Reply forced{outcome, true, outcome == Outcome::Failed ? FORCED_FAILURE : ""};
        Later([forced, done] { done(forced); });
        return;
    }
    Http::Send(HttpRequest::PostJson(std::move(url), body), this, [done](const HttpResponse& response) {
        Reply reply{.wasReached = response.status != 0, .body = Json::Parse(response.body)};
        if (!response.Succeeded()) {
            // The outcome is still Failed from its default, so only the text is set. A refusal
            // with the body {"error": "taken"} gives "taken"; without that member response.error
            // is used.
            reply.error = reply.body["error"].Text().value_or(response.error);
        } else if (!reply.body.IsObject()) {
            reply.error = "The server's reply could not be read.";
        } else {
            reply.outcome = Outcome::Succeeded;
        }
        done(reply);
    });
}

void StandIn::SignInAndCall(const Prompts& prompts, Prompts::Provider provider, std::string path,
                            Json::Object body, ReplyCallback done) const {
    const Prompts::SignInAnswer proceed = Guard([=, this](std::optional<std::string> account) mutable {
        if (!account) {
            Later([done] { done({.outcome = Outcome::Cancelled}); });
            return;
        }
        // Saved before the server answers and under one key for all providers, so a name given for
        // LINE is suggested for Google too.
        Prefs::SetString(LAST_ACCOUNT_KEY, *account);
        body.push_back({"account", *account});
        Call(path, body, done);
    });
    const std::string suggestion = Prefs::GetString(LAST_ACCOUNT_KEY, FIRST_ACCOUNT);
    // With no prompt set, the suggestion is taken as the answer. When forced, CallUrl drops it
    // along with the body.
    if (prompts.SignIn && !IsForced()) {
        prompts.SignIn(provider, suggestion, proceed);
    } else {
        proceed(suggestion);
    }
}

std::string TextOf(const Json& object, std::string_view name) {
    return object[name].Text().value_or("");
}

std::string InstallationId(std::string_view key) {
    if (!Prefs::HasKey(key)) {
        Prefs::SetSecret(key, Crypto::RandomIdentifier());
    }
    return Prefs::GetString(key);
}

}  // namespace qf::desktop
