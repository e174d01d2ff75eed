/*
 * Listens to the log and posts its error entries to the exception collector service. Setup creates
 * one persistent submitter, which subscribes in OnCreated, so other code reports an error simply
 * by logging it. Each distinct error is posted once per submitter, with the username known at that
 * moment.
 */
#include "services/collectors/exception_collector.h"

#include <set>

#include "engine/base/run_state.h"
#include "engine/io/http.h"
#include "platform/deployment/deployment.h"
#include "services/build_info.h"
#include "services/device/device_info.h"
#include "services/persistent_object.h"

namespace qf::Vusk::ExceptionCollector {
namespace {

class ExceptionSubmitter : public Component {
public:
    std::string url;
    std::string version;
    std::string accessKey;
    std::string clientId;
    std::string username;

private:
    void OnCreated() override {
        Log::Subscribe(this, [this](const LogEntry& entry) {
            // Excludes the two harmless types, so each other LogType is submitted, including one
            // added later.
            if (entry.type != LogType::Log && entry.type != LogType::Warning) {
                Submit(entry.message + "\n" + entry.stackTrace);
            }
        });
    }

    void Submit(const std::string& message) {
        // The key is the message with its stack trace, so one message from two call paths is sent
        // twice, but a repeat from the same path is not. It is noted before the post, so a failed
        // post is not tried again when the error recurs.
        if (!occurredError.insert(message).second) {
            return;
        }
        // Gathered at the first error and reused for later ones.
        if (device.empty()) {
            device = DeviceInfo::GetErrorReportInfo();
        }
        const Json::Object record{
            {"key", accessKey},   {"version", version},   {"platform", BuildInfo::SERVICE_PLATFORM},
            {"device", device},   {"clientId", clientId}, {"username", username},
            {"message", message},
        };
        Http::Send(HttpRequest::PostJson(url, record));
    }

    std::string device;
    std::set<std::string> occurredError;
};

}  // namespace

void Setup(int32_t gameId, std::string version, std::string accessKey, std::string clientId) {
    auto& submitter = RunState<Handle<ExceptionSubmitter>>();
    if (submitter) {
        return;
    }
    submitter = NewPersistentObject<ExceptionSubmitter>("VUSK-Exception-Collector");
    // A gameId of 7 gives an address that ends in "/submit/7".
    submitter->url = fmt::format("{}/submit/{}", Deployment::Current().addresses.exceptionCollector, gameId);
    submitter->version = std::move(version);
    submitter->accessKey = std::move(accessKey);
    submitter->clientId = std::move(clientId);
}

void SetUsername(std::string username) {
    const auto& submitter = RunState<Handle<ExceptionSubmitter>>();
    if (!submitter) {
        throw std::logic_error("ExceptionCollector Not Initial [call Setup() first]");
    }
    submitter->username = std::move(username);
}

}  // namespace qf::Vusk::ExceptionCollector
