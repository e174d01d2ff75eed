/*
 * Starts the dependency check and looks once a frame for its answer in the run state. A caller
 * whose Setup ended early may still find IsReady false while the first check is running.
 */
#include "services/firebase/firebase_core.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "platform/sdk/firebase.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::FirebaseCore {
namespace {

struct Check : Lifetime {
    bool running = false;
    std::optional<bool> available;
};

}  // namespace

Routine Setup() {
    Check& check = RunState<Check>();
    if (std::exchange(check.running, true)) {
        co_return;
    }
    sdk::Current().GetFirebaseApp().CheckAndFixDependencies(
        check, [&check](bool available) { check.available = available; });
    while (!check.available.has_value()) {
        co_await NextFrame();
    }
    if (IsReady()) {
        Log::Info("Firebase init success");
    }
}

bool IsReady() {
    // No answer yet counts as not ready, just like a negative one.
    return RunState<Check>().available.value_or(false);
}

}  // namespace qf::Vusk::FirebaseCore
