// Whether the player wants vibration: the store provides the answer, and the vibration gate asks for it.
#pragma once

#include <functional>

#include "engine/base/lifetime.h"

namespace qf::VibrationSetting {

/// The provider is asked for as long as its owner lives.
void SetProvider(Owner owner, std::function<bool()> isVibrate);

/// False while there is no provider.
bool IsOn();

}  // namespace qf::VibrationSetting
