/// A Linux desktop as the game's device.
#pragma once

#include <vector>

#include "platform/sdk/device.h"

namespace qf::desktop {

/// Headless, nothing reaches the desktop itself: no browser opens and the screen saver is left alone.
enum class Session { Windowed, Headless };

class DesktopDevice : public sdk::Device {
public:
    explicit DesktopDevice(Session session);

    const sdk::DeviceFacts& Facts() const override { return facts; }
    SleepTimeout GetSleepTimeout() const override { return sleepTimeout; }
    void SetSleepTimeout(SleepTimeout timeout) override;
    void Vibrate() override { ++vibrations; }
    bool OpenUrl(const std::string& url) override;

    sdk::DeviceFacts facts;
    int vibrations = 0;
    /// The links handed over, or that would have been when headless.
    std::vector<std::string> openedUrls;
    /// The program on the search path that links are handed to, where the desktop needs one; a headless
    /// session needs none.
    std::string opener;

private:
    const Session session;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace qf::desktop
