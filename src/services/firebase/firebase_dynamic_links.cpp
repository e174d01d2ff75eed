/*
 * Waits for Firebase, then subscribes for the rest of the run and calls the action with each link
 * and its decoded query. A failed set-up leaves the flag unset.
 */
#include "services/firebase/firebase_dynamic_links.h"

#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "engine/io/url.h"
#include "platform/sdk/firebase.h"
#include "platform/sdk/sdks.h"
#include "services/firebase/firebase_core.h"

namespace qf::Vusk::FirebaseDynamicLinks {
namespace {

struct State {
    bool inited = false;
};

}  // namespace

Routine Setup(LinkAction action) {
    if (RunState<State>().inited) {
        co_return;
    }
    co_await FirebaseCore::Setup();
    if (!FirebaseCore::IsReady()) {
        Log::Error("FirebaseDynamicLinks: Initialization failed");
        co_return;
    }
    sdk::Current().GetDynamicLinks().Subscribe(Owner::Forever(), [action](const std::string& url) {
        CallIfSet(action, url, ParseQueryString(url));
    });
    RunState<State>().inited = true;
}

Query ParseQueryString(std::string_view url) {
    const size_t mark = url.find('?');
    if (mark == url.npos) {
        return {};
    }
    std::string_view query = url.substr(mark + 1);
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    const FormFields fields = UrlText::DecodeForm(query);
    return {fields.begin(), fields.end()};
}

}  // namespace qf::Vusk::FirebaseDynamicLinks
