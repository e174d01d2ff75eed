/*
 * Settles the client id and the target frame rate from what the device reports.
 */
#include "services/device/helper.h"

#include "engine/base/display.h"
#include "engine/io/crypto.h"
#include "engine/io/prefs.h"
#include "platform/sdk/device.h"
#include "services/device/native.h"

namespace qf::Vusk::Helper {
namespace {

constexpr const char* INSTANCE_ID_KEY = "instance_id";
constexpr int SMOOTH_FRAME_RATE = 60;
constexpr int CORES_FOR_SMOOTH_FRAME_RATE = 4;

}  // namespace

std::string GetClientID() {
    if (std::string deviceId = Native::GetAndroidId(); deviceId != sdk::NativePlugin::UNKNOWN_DEVICE_ID) {
        return deviceId;
    }
    // The made-up id is stored before it is read back, so later calls find it and return the same
    // one.
    if (Prefs::GetString(INSTANCE_ID_KEY).empty()) {
        Prefs::SetString(INSTANCE_ID_KEY, Crypto::RandomIdentifier());
    }
    return Prefs::GetString(INSTANCE_ID_KEY);
}

void AdjustFrameRate() {
    // With 3 cores the target stays as it was; with 4 it becomes 60.
    if (sdk::Current().GetDevice().Facts().processorCount >= CORES_FOR_SMOOTH_FRAME_RATE) {
        Display::Current().targetFrameRate = SMOOTH_FRAME_RATE;
    }
}

}  // namespace qf::Vusk::Helper
