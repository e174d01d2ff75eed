/// Keeps the screen from going to sleep for as long as it exists.
#pragma once

#include "engine/scene/component.h"
#include "platform/sdk/device.h"

namespace qf {

class KeepScreenOn : public Component {
public:
    void Close() const { DestroyNode(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    /// The time-out that was in force before.
    sdk::Device::SleepTimeout temp{};
};

namespace KeepScreenOnHelper {

/// The new object belongs to the active scene, and so ends with it at the latest.
Handle<qf::KeepScreenOn> KeepScreenOn();

}  // namespace KeepScreenOnHelper
}  // namespace qf
