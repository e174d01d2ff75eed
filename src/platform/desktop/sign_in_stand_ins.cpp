/*
 * Turns replies into the answers that the LINE and Google interfaces expect. Both sign in through
 * SignInAndCall, which settles the account name and posts it. LINE keeps its access token in the
 * preferences, so a login outlasts the run, while Google keeps the whole successful reply in
 * memory until SignOut.
 */
#include "platform/desktop/sign_in_stand_ins.h"

#include "engine/io/prefs.h"

namespace qf::desktop {
namespace {

constexpr const char* LINE_TOKEN_KEY = "desktop.line_token";

}  // namespace

// A cancelled login becomes a failure, told apart only by its text CANCELLED_ERROR. Other failures
// drop reply.error and go by wasReached alone.
sdk::Answer<sdk::Line::Profile> LineStandIn::ToAnswer(const Reply& reply) {
    if (reply.Succeeded()) {
        return reply.With(Profile{TextOf(reply.body, "user_id"), TextOf(reply.body, "display_name")});
    }
    if (reply.outcome == sdk::Outcome::Cancelled) {
        return sdk::Answer<Profile>::Failure(CANCELLED_ERROR);
    }
    return sdk::Answer<Profile>::Failure(reply.wasReached ? AUTHENTICATION_ERROR : NETWORK_ERROR);
}

void LineStandIn::GetProfile(Owner owner, sdk::AnswerCallback<Profile> done) {
    const ReplyCallback report = Guarded(owner, [done](const Reply& reply) { done(ToAnswer(reply)); });
    if (const auto token = CurrentAccessToken()) {
        Call("/line/profile", {{"access_token", *token}}, report);
    } else {
        // The outcome defaults to Failed, so wasReached = true makes ToAnswer report
        // AUTHENTICATION_ERROR rather than NETWORK_ERROR.
        Later([report] { report({.wasReached = true}); });
    }
}

void LineStandIn::Login(const std::vector<std::string>&, Owner owner, sdk::AnswerCallback<Profile> done) {
    const auto finish = [done](const Reply& reply) {
        if (reply.Succeeded()) {
            // Stored before `done` runs, so the callback can already read it through
            // CurrentAccessToken.
            Prefs::SetSecret(LINE_TOKEN_KEY, TextOf(reply.body, "access_token"));
        }
        done(ToAnswer(reply));
    };
    SignInAndCall(prompts, Prompts::Provider::Line, "/line/login", {{"channel_id", channelId}},
                  Guarded(owner, finish));
}

std::optional<std::string> LineStandIn::CurrentAccessToken() const {
    const std::string token = Prefs::GetString(LINE_TOKEN_KEY);
    return token.empty() ? std::nullopt : std::optional(token);
}

void GoogleSignInStandIn::SignIn() {
    // A forced outcome wins over the remembered reply, so a forced failure shows even after a
    // successful sign-in.
    if (signedIn && !IsForced()) {
        Later([this, reply = *signedIn] { Report(reply); });
    } else {
        SignInAndCall(prompts, Prompts::Provider::Google, "/google/signin", {},
                      [this](const Reply& reply) { Report(reply); });
    }
}

void GoogleSignInStandIn::Report(const Reply& reply) {
    switch (reply.outcome) {
        case sdk::Outcome::Succeeded:
            signedIn = reply;
            CallIfSet(callback.OnSignInCompleted, TextOf(reply.body, "id_token"),
                      TextOf(reply.body, "access_token"));
            break;
        case sdk::Outcome::Cancelled:
            CallIfSet(callback.OnSignInCanceled);
            break;
        case sdk::Outcome::Failed:
            CallIfSet(callback.OnSignInFailed, reply.error);
            break;
    }
}

}  // namespace qf::desktop
