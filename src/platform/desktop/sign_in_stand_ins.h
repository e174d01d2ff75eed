/// LINE and Google sign-in on a desktop: the player names a practice account, and the local server issues its
/// tokens.
#pragma once

#include "platform/desktop/stand_in.h"
#include "platform/sdk/google_sign_in.h"
#include "platform/sdk/line.h"

namespace qf::desktop {

class LineStandIn : public StandIn, public sdk::Line {
public:
    /// `prompts` outlives the stand-in.
    explicit LineStandIn(const Prompts& prompts) : prompts(prompts) {}

    void SetChannelId(const std::string& id) override { channelId = id; }
    void GetProfile(Owner owner, sdk::AnswerCallback<Profile> done) override;
    void Login(const std::vector<std::string>& scopes, Owner owner,
               sdk::AnswerCallback<Profile> done) override;
    std::optional<std::string> CurrentAccessToken() const override;

private:
    static sdk::Answer<Profile> ToAnswer(const Reply& reply);

    const Prompts& prompts;
    std::string channelId;
};

class GoogleSignInStandIn : public StandIn, public sdk::GoogleSignInNative {
public:
    /// `prompts` outlives the stand-in.
    explicit GoogleSignInStandIn(const Prompts& prompts) : prompts(prompts) {}

    void Setup(Callback newCallback) override { callback = std::move(newCallback); }
    void SignIn() override;
    void SignOut() override { signedIn.reset(); }

private:
    void Report(const Reply& reply);

    const Prompts& prompts;
    Callback callback;
    /// Answers further sign-ins without a prompt, until the player signs out.
    std::optional<Reply> signedIn;
};

}  // namespace qf::desktop
