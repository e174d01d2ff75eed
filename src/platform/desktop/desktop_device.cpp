#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/base/display.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace qf::desktop {
namespace {

using sdk::DeviceFacts;

/// The rest of the first line of `file` that starts with `label`, without separators and quotes.
std::string SystemValue(const char* file, std::string_view label = "") {
    constexpr const char* PADDING = " \t:=\"";
    std::istringstream lines(Files::Read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of(PADDING, label.size());
        if (line.starts_with(label) && first != line.npos) {
            return line.substr(first, line.find_last_not_of(PADDING) + 1 - first);
        }
    }
    return DeviceFacts::UNAVAILABLE;
}

/// Whether a program of this name can be run from the search path.
bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string file = (folder.empty() ? std::string(".") : folder) + "/" + std::string(program);
        if (access(file.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

int LeadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

DeviceFacts::Graphics ReadGraphics() {
    const Display& display = Display::Current();
    if (display.graphicsName.empty()) {
        return {};
    }
    return {display.graphicsName, "OpenGL ES 3", display.graphicsVersion};
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    return {
        .model = SystemValue("/sys/class/dmi/id/product_name"),
        .name = system.nodename,
        .type = "Desktop",
        .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
        .operatingSystemFamily = system.sysname,
        .processorType = SystemValue("/proc/cpuinfo", "model name"),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = LeadingNumber(SystemValue("/proc/cpuinfo", "cpu MHz")),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .supportsAudio = SDL_WasInit(SDL_INIT_AUDIO) != 0,
        .graphics = ReadGraphics(),
    };
}

/// Links come from notices and notifications. The desktop's opener would also take a path or an
/// option in their place, and run whatever handles that file.
bool IsLink(const std::string& url) {
    const std::string scheme = url.substr(0, url.find(':'));
    const auto isSchemeCharacter = [](unsigned char c) {
        return SDL_isalnum(c) || c == '+' || c == '-' || c == '.';
    };
    return scheme.size() < url.size() && SDL_isalpha(static_cast<unsigned char>(url.front())) &&
           std::ranges::all_of(scheme, isSchemeCharacter) && SDL_strcasecmp(scheme.c_str(), "file") != 0;
}

}  // namespace

DesktopDevice::DesktopDevice(Session session) : facts(ReadFacts()), session(session) {
#ifdef __linux__
    // SDL hands links to it, and gives no word when it is missing.
    if (session == Session::Windowed) {
        opener = "xdg-open";
    }
#endif
    // SDL keeps the screen on unless told otherwise.
    DesktopDevice::SetSleepTimeout(SleepTimeout::SystemSetting);
}

void DesktopDevice::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeout = timeout;
    if (session == Session::Windowed) {
        timeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!IsLink(url)) {
        Log::Warning("\"{}\" is not a link, and was not opened", url);
        return false;
    }
    if (!opener.empty() && !OnPath(opener)) {
        Log::Warning("{} could not be opened: this desktop has no {} to open links with", url, opener);
        return false;
    }
    if (session == Session::Windowed && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", url, SDL_GetError());
        return false;
    }
    openedUrls.push_back(url);
    return true;
}

}  // namespace qf::desktop
