/// Vibrates the device, if the player's settings allow it.
#pragma once

#include <functional>

#include "engine/base/lifetime.h"

namespace qf::VibrateManager {

/// `isVibrate` answers whether the setting is on. Without it, or once `owner` is gone, the setting is off.
void SetProvider(Owner owner, std::function<bool()> isVibrate);

bool GetIsVibrate();
void Vibrate();

}  // namespace qf::VibrateManager
