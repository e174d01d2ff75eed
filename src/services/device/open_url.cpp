/*
 * Hands a link to the device and, when that reports failure, passes the link to the handlers in
 * the run's shared event, which OnUnopened fills.
 */
#include "services/device/open_url.h"

#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"

namespace qf::OpenUrlExtension {
namespace {

struct Unopened {
    Event<const std::string&> event;
};

}  // namespace

void OpenUrl(const std::string& url) {
    if (!sdk::Current().GetDevice().OpenUrl(url)) {
        RunState<Unopened>().event.Invoke(url);
    }
}

void OnUnopened(Owner owner, std::function<void(const std::string& url)> handler) {
    RunState<Unopened>().event.Add(std::move(owner), std::move(handler));
}

}  // namespace qf::OpenUrlExtension
