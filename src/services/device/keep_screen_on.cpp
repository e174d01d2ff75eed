/*
 * Saves the device's sleep time-out when the component is created, then turns sleeping off, and
 * puts the saved value back when the component is destroyed.
 */
#include "services/device/keep_screen_on.h"

#include "platform/sdk/sdks.h"

namespace qf {

void KeepScreenOn::OnCreated() {
    sdk::Device& device = sdk::Current().GetDevice();
    temp = device.GetSleepTimeout();
    device.SetSleepTimeout(sdk::Device::SleepTimeout::NeverSleep);
}

void KeepScreenOn::OnDestroyed() {
    sdk::Current().GetDevice().SetSleepTimeout(temp);
}

Handle<KeepScreenOn> KeepScreenOnHelper::KeepScreenOn() {
    return Node::Create("KeepScreenOn")->AddComponent<qf::KeepScreenOn>();
}

}  // namespace qf
