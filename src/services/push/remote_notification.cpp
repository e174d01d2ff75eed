/*
 * Tells the push server which player uses which device token, and passes incoming notifications on
 * to listeners. Setup creates one persistent object, whose Start withdraws a marked pair and then
 * subscribes to tokens and messages. The name comes through Login and the token through a
 * messaging callback, in either order. Each arrival calls Register, which posts once both are
 * known, unless the same pair was registered recently. Notifications from Firebase and from the
 * native plug-in may open a link, and leave through the same event.
 */
#include "services/push/remote_notification.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "platform/deployment/deployment.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"
#include "services/device/open_url.h"
#include "services/persistent_object.h"

namespace qf::Vusk {
namespace {

// This key and the next two are written when the server accepts a registration, and are compared
// to decide whether a new one is due.
constexpr const char* PROPERTY_NOTIFY_USER = "_rnur";
constexpr const char* PROPERTY_NOTIFY_TOKEN = "_rntk";
constexpr const char* PROPERTY_NOTIFY_TIME = "_rnti";
// While this key exists, Start posts the pair saved under the next two keys for unregistration.
constexpr const char* PROPERTY_UNREGISTER_NEED = "_rnurn";
constexpr const char* PROPERTY_UNREGISTER_USER = "_rnuru";
constexpr const char* PROPERTY_UNREGISTER_TOKEN = "_rnurt";

// Registration times are saved as seconds from this moment, in local wall-clock time.
constexpr DateTime ORIGIN{.year = 2000};
constexpr double REGISTRATION_LIFE_SECONDS = 3 * 60 * 60;

double SecondsSinceOrigin() {
    return std::chrono::duration<double>(Time::LocalNow().ToWallTime() - ORIGIN.ToWallTime()).count();
}

// Text that is not wholly a number, empty text included, gives 0, which stands for the origin. The
// registration then counts as long expired.
double SavedRegistrationTime() {
    const std::string text = Prefs::GetString(PROPERTY_NOTIFY_TIME);
    double seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || stop != text.data() + text.size()) {
        Log::Info("FCM registration time \"{}\" is not a number", text);
        return 0;
    }
    return seconds;
}

// The absolute difference also expires a time that lies in the future, as after the clock is set
// back: saved at 20000 and read at 5000 makes 15000, which is over the limit of 10800.
bool IsFreshlyRegistered(const std::string& user, const std::string& deviceToken) {
    return Prefs::GetString(PROPERTY_NOTIFY_USER) == user &&
           Prefs::GetString(PROPERTY_NOTIFY_TOKEN) == deviceToken && Prefs::HasKey(PROPERTY_NOTIFY_TIME) &&
           std::abs(SecondsSinceOrigin() - SavedRegistrationTime()) <= REGISTRATION_LIFE_SECONDS;
}

/// Logs why, when the server has not accepted the post.
bool IsAccepted(const HttpResponse& response, const std::string& noun) {
    const std::string status = Json::Parse(response.body)["status"].Text().value_or("");
    // Transport and HTTP errors are sorted out first, so that a bad or missing status is blamed
    // only on a response that came through.
    if (response.result == HttpResult::ConnectionError) {
        Log::Error("FCM {} network error", noun);
    } else if (response.result == HttpResult::ProtocolError) {
        Log::Error("FCM {} http error ({}, {}, {})", noun, response.status, response.error, response.url);
    } else if (status != "ok") {
        Log::Error("FCM {} status failed ({})", noun, status);
    } else {
        return true;
    }
    return false;
}

void OpenLinkOf(const RemoteNotification::Data& data) {
    if (const auto link = data.find("url"); link != data.end()) {
        OpenUrlExtension::OpenUrl(link->second);
    }
}

}  // namespace

Event<const RemoteNotification::Payload&>& RemoteNotification::OnRemoteNotificationEventReceived() {
    return RunState<Event<const Payload&>>();
}

void RemoteNotification::Setup(std::string appId, std::string appToken) {
    auto& instance = RunState<Handle<RemoteNotification>>();
    if (instance) {
        return;
    }
    instance = NewPersistentObject<RemoteNotification>(NAME);
    instance->appId = std::move(appId);
    instance->appToken = std::move(appToken);
    sdk::Current().GetNotifications().Setup(instance);
}

void RemoteNotification::Login(std::string username) {
    if (const auto& instance = RunState<Handle<RemoteNotification>>()) {
        instance->currentUsername = std::move(username);
        instance->Register();
    }
}

void RemoteNotification::Start() {
    WithdrawMarkedPair();
    sdk::Messaging& messaging = sdk::Current().GetMessaging();
    // This answer is just logged. The token that Register uses comes through the subscription
    // below.
    messaging.GetToken(this, [](const sdk::Answer<std::string>& answer) {
        Log::Info("FCM token request {}", answer.Succeeded() ? "completed" : "failed");
    });
    messaging.SubscribeToken(this, [this](const std::string& token) { OnTokenReceived(token); });
    messaging.SubscribeMessages(
        this, [this](const sdk::Messaging::Message& message) { OnMessageReceived(message); });
}

void RemoteNotification::OnTokenReceived(const std::string& token) {
    Log::Info("FCM token received");
    // A changed token differs from the saved one, so Register posts it even within the three
    // hours, provided the name is known.
    currentDeviceToken = token;
    Register();
}

void RemoteNotification::OnMessageReceived(const sdk::Messaging::Message& message) {
    // The link opens only when the message is marked as opened, but listeners hear of the message
    // either way.
    if (message.notificationOpened) {
        OpenLinkOf(message.data);
    }
    OnRemoteNotificationEventReceived().Invoke(FirebasePayload{message});
}

void RemoteNotification::EventRemoteNotification(const std::string& payload) {
    const Json mapping = Json::Parse(payload);
    Data data;
    for (const auto& [name, value] : mapping.Members()) {
        // A value that has no text of its own is kept as its JSON dump.
        data[name] = value.Text().value_or(value.Dump());
    }
    // Has to come before the data is moved into the payload.
    OpenLinkOf(data);
    OnRemoteNotificationEventReceived().Invoke(AndroidForwardPayload{std::move(data)});
}

void RemoteNotification::Register() {
    if (!currentUsername || !currentDeviceToken ||
        IsFreshlyRegistered(*currentUsername, *currentDeviceToken)) {
        return;
    }
    // A copy, because the members may change before the server answers, and what is saved must be
    // the pair that was posted.
    const Pair pair{*currentUsername, *currentDeviceToken};
    Post("register", "registration", pair, [pair] {
        // Nothing is saved until the server accepts, so after a failed post the next Login or
        // token tries again.
        Prefs::SetString(PROPERTY_NOTIFY_USER, pair.user);
        Prefs::SetSecret(PROPERTY_NOTIFY_TOKEN, pair.deviceToken);
        Prefs::SetString(PROPERTY_NOTIFY_TIME, fmt::to_string(SecondsSinceOrigin()));
        Prefs::SetString(PROPERTY_UNREGISTER_USER, pair.user);
        Prefs::SetSecret(PROPERTY_UNREGISTER_TOKEN, pair.deviceToken);
        Prefs::Save();
        Log::Info("FCM registration with ({} completed)", pair.user);
    });
}

void RemoteNotification::WithdrawMarkedPair() {
    if (!Prefs::HasKey(PROPERTY_UNREGISTER_NEED)) {
        return;
    }
    const Pair pair{Prefs::GetString(PROPERTY_UNREGISTER_USER), Prefs::GetString(PROPERTY_UNREGISTER_TOKEN)};
    // The keys are deleted only on acceptance, so a failed withdrawal is tried again at the next
    // Start.
    Post("unregister", "unregistration", pair, [] {
        Prefs::DeleteKey(PROPERTY_UNREGISTER_NEED);
        Prefs::DeleteKey(PROPERTY_UNREGISTER_USER);
        Prefs::DeleteKey(PROPERTY_UNREGISTER_TOKEN);
        Prefs::Save();
    });
}

void RemoteNotification::Post(std::string_view operation, std::string noun, const Pair& pair,
                              Action onAccepted) {
    const std::string url = fmt::format("{}/v1/{}/{}/{}", Deployment::Current().addresses.push, operation,
                                        appId, BuildInfo::SERVICE_PLATFORM);
    const Json::Object body{{"token", appToken}, {"u", pair.user}, {"d", pair.deviceToken}};
    Http::Send(HttpRequest::PostJson(url, body), this, [noun, onAccepted](const HttpResponse& response) {
        if (IsAccepted(response, noun)) {
            onAccepted();
        }
    });
}

}  // namespace qf::Vusk
