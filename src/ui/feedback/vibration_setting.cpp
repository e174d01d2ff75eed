/*
 * Holds one provider in the run state; setting another replaces it.
 */
#include "ui/feedback/vibration_setting.h"

#include "engine/base/run_state.h"

namespace qf::VibrationSetting {
namespace {

struct Provider {
    Owner owner;
    std::function<bool()> isVibrate;
};

}  // namespace

void SetProvider(Owner owner, std::function<bool()> isVibrate) {
    RunState<Provider>() = {std::move(owner), std::move(isVibrate)};
}

bool IsOn() {
    const Provider& provider = RunState<Provider>();
    // The owner is tested first, so a callable whose owner has gone is never run.
    return provider.owner.IsAlive() && provider.isVibrate();
}

}  // namespace qf::VibrationSetting
