/*
 * Vibrates the device when the registered provider says that vibration is on.
 */
#include "services/device/vibrate_manager.h"

#include "engine/base/run_state.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"

namespace qf::VibrateManager {
namespace {

struct Provider {
    Owner owner;
    std::function<bool()> isVibrate;
};

}  // namespace

void SetProvider(Owner owner, std::function<bool()> isVibrate) {
    RunState<Provider>() = {std::move(owner), std::move(isVibrate)};
}

bool GetIsVibrate() {
    const Provider& provider = RunState<Provider>();
    // The owner is checked before its function is called. A provider whose owner has gone, or one
    // never set, counts as off.
    return provider.owner.IsAlive() && provider.isVibrate && provider.isVibrate();
}

void Vibrate() {
    if (GetIsVibrate()) {
        sdk::Current().GetDevice().Vibrate();
    }
}

}  // namespace qf::VibrateManager
