/*
 * Keeps one session object for the run and answers every profile question from it. Login first
 * asks the SDK for a profile and opens the SDK's own login only when that fails; a success is
 * stored in the session, where the getters find it. Setup must come first, because it creates the
 * session and sets the channel id.
 */
#include "services/sign_in/line_login.h"

#include "engine/base/run_state.h"
#include "platform/sdk/line.h"
#include "platform/sdk/sdks.h"
#include "services/persistent_object.h"

namespace qf::Vusk::LineLogin {
namespace {

using sdk::Line;
using ProfileAnswer = sdk::Answer<Line::Profile>;
using StatusCallback = std::function<void(const std::string&)>;

constexpr std::pair<const char*, const char*> ERROR_KEYS[] = {
    {Line::AUTHENTICATION_ERROR, "line_login_authentication_error_occured"},
    {Line::CANCELLED_ERROR, "line_callback_intent_is_null"},
    {Line::NETWORK_ERROR, "line_login_network_error_occured"},
    {Line::UNKNOWN_ERROR, "line_login_unknow_error_occured"},
};

class LineSession : public Component {
public:
    void Login(const StatusCallback& done) {
        if (profile) {
            done("ok");
            return;
        }
        sdk::Current().GetLine().GetProfile(this, [this, done](const ProfileAnswer& answer) {
            // The first failure is not reported. It only leads to the login, whose answer is
            // final.
            answer.Succeeded() ? Finish(answer, done) : AskPlayer(done);
        });
    }

    std::optional<Line::Profile> profile;

private:
    void AskPlayer(const StatusCallback& done) {
        sdk::Current().GetLine().Login({"profile"}, this,
                                       [this, done](const ProfileAnswer& answer) { Finish(answer, done); });
    }

    // A failure leaves `profile` empty, so the next Login starts again from GetProfile.
    void Finish(const ProfileAnswer& answer, const StatusCallback& done) {
        if (answer.Succeeded()) {
            profile = answer.value;
        }
        done(answer.Succeeded() ? "ok" : GetErrorKey(answer.error));
    }
};

Handle<LineSession>& Session() {
    return RunState<Handle<LineSession>>();
}

}  // namespace

void Setup(const std::string& channelId, const std::string&) {
    if (!Session()) {
        Session() = NewPersistentObject<LineSession>("LineSDK");
        sdk::Current().GetLine().SetChannelId(channelId);
    }
}

void Login(Owner owner, std::function<void(const std::string& status)> done) {
    const StatusCallback answer = Guarded(std::move(owner), std::move(done));
    Session() ? Session()->Login(answer) : answer("not ready");
}

bool IsLogin() {
    // The handle is tested before the profile, so the getters below may read the profile without
    // further checks once this is true.
    return Session() && Session()->profile;
}

std::optional<std::string> GetAccessToken() {
    // The token is asked of the SDK on each call and is not stored with the profile.
    return IsLogin() ? sdk::Current().GetLine().CurrentAccessToken() : std::nullopt;
}

std::optional<std::string> GetUserId() {
    return IsLogin() ? std::optional(Session()->profile->userId) : std::nullopt;
}

std::optional<std::string> GetDisplayName() {
    return IsLogin() ? std::optional(Session()->profile->displayName) : std::nullopt;
}

std::string GetErrorKey(const std::string& message) {
    for (const auto& [known, key] : ERROR_KEYS) {
        // Compares the text itself. A message equal to Line::CANCELLED_ERROR gives
        // "line_callback_intent_is_null", while an unlisted one such as "timeout" comes back as
        // "timeout".
        if (message == known) {
            return key;
        }
    }
    return message;
}

}  // namespace qf::Vusk::LineLogin
