/// The machine that the game runs on: what it is, and the system services that need no plug-in.
#pragma once

#include <string>

namespace qf::sdk {

struct DeviceFacts {
    /// Stands for a text that the device does not reveal.
    static constexpr const char* UNAVAILABLE = "n/a";

    struct Graphics {
        std::string name = UNAVAILABLE;
        std::string type = UNAVAILABLE;
        std::string version = UNAVAILABLE;
        int memoryMegabytes = 0;
    };

    std::string model = UNAVAILABLE;
    std::string name = UNAVAILABLE;
    /// "Handheld" or "Desktop".
    std::string type = UNAVAILABLE;
    std::string operatingSystem = UNAVAILABLE;
    std::string operatingSystemFamily = UNAVAILABLE;
    std::string processorType = UNAVAILABLE;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    bool supportsAudio = false;
    bool supportsVibration = false;
    Graphics graphics;
};

class Device {
public:
    enum class SleepTimeout { SystemSetting, NeverSleep };

    virtual ~Device() = default;

    virtual const DeviceFacts& Facts() const = 0;

    virtual SleepTimeout GetSleepTimeout() const = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;

    virtual void Vibrate() = 0;

    /// Hands the address to the browser, or to the program that owns such links. False when nothing on the
    /// device could take it, or it is not a link.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace qf::sdk
