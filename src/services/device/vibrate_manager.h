/// Vibrates the device, if the player's settings allow it.
#pragma once

#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "ui/feedback/vibration_setting.h"

namespace qf::VibrateManager {

/// False until the settings have arrived.
inline bool GetIsVibrate() {
    return VibrationSetting::IsOn();
}

inline void Vibrate() {
    if (GetIsVibrate()) {
        sdk::Current().GetDevice().Vibrate();
    }
}

}  // namespace qf::VibrateManager
