/*
 * Posts usage events as JSON records from one persistent submitter, found through the run state.
 * Setup creates it and fills in what stays the same for the run; SetUsername adds the player, and
 * SendUserActivity joins both with the event's name and payload. Setup must come first.
 */
#include "services/collectors/activity_collector.h"

#include "engine/base/run_state.h"
#include "engine/io/http.h"
#include "platform/deployment/deployment.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"
#include "services/persistent_object.h"

namespace qf::Vusk::ActivityCollector {
namespace {

class ActivitySubmitter : public Component {
public:
    // `payload` is already dumped JSON and goes in as a text, not as a nested object: {"level": 3}
    // arrives as a string that the receiver has to parse again. user_name is empty until
    // SetUsername is called.
    void Submit(const std::string& eventName, const std::string& payload) const {
        const Json::Object record{
            {"app_name", appName},     {"app_version", appVersion}, {"platform", BuildInfo::SERVICE_PLATFORM},
            {"os_version", osVersion}, {"device_id", deviceId},     {"user_name", userName},
            {"event_name", eventName}, {"payload", payload},
        };
        Http::Send(HttpRequest::PostJson(url, record), this, [](const HttpResponse& response) {
            const std::string message = Json::Parse(response.body)["message"].Text().value_or("");
            if (!message.empty()) {
                // A warning and not an error, because the exception collector submits errors but
                // passes over warnings.
                Log::Warning("Activity Collector: {}", message);
            }
        });
    }

    std::string url;
    std::string appName;
    std::string appVersion;
    std::string osVersion;
    std::string deviceId;
    std::string userName;
};

ActivitySubmitter& Submitter() {
    const auto& submitter = RunState<Handle<ActivitySubmitter>>();
    if (!submitter) {
        throw std::logic_error("ActivityCollector Not Initial [call Setup() first]");
    }
    return *submitter;
}

}  // namespace

void Setup(std::string appName, std::string appVersion, std::string clientId) {
    // Must be a reference: the assignment below has to reach the run state, where Submitter()
    // looks.
    auto& submitter = RunState<Handle<ActivitySubmitter>>();
    // A repeated call leaves before it touches a field, so its arguments are ignored.
    if (submitter) {
        return;
    }
    submitter = NewPersistentObject<ActivitySubmitter>("VUSK-Activity-Collector");
    submitter->url = Deployment::Current().addresses.activityCollector + "/api/v1/entrypoint/activity";
    submitter->appName = std::move(appName);
    submitter->appVersion = std::move(appVersion);
    submitter->osVersion = sdk::Current().GetDevice().Facts().operatingSystem;
    submitter->deviceId = std::move(clientId);
}

void SetUsername(std::string username) {
    Submitter().userName = std::move(username);
}

void SendUserActivity(const std::string& eventName, const Json::Object& payload) {
    Submitter().Submit(eventName, Json(payload).Dump());
}

}  // namespace qf::Vusk::ActivityCollector
