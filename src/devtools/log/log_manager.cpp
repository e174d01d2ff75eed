/*
 * Turns log stream entries into a bounded list for the log window. DoEnabled subscribes HandleLog,
 * which stamps the local time, cuts the message, stores the entry, tells the OnLog listeners and
 * may open the window. The list, event, filter and subscription sit together in one State obtained
 * through RunState.
 */
#include "devtools/log/log_manager.h"

#include <fmt/format.h>

#include "devtools/log/log_controller.h"
#include "engine/base/clock.h"
#include "engine/base/run_state.h"

namespace qf::Vusk::LogManager {
namespace {

struct State {
    bool isEnabled = false;
    std::deque<LogData> logs;
    Event<const LogData&> onLog;
    int32_t logFilter = DEFAULT_FILTER;
    Lifetime subscription;
};

State& Current() {
    return RunState<State>();
}

uint32_t Bit(int32_t type) {
    // The remainder keeps the shift within 32 bits for any type, negative ones included. Type 4
    // gives 16, and type 35 shares the bit of type 3.
    return 1U << (static_cast<uint32_t>(type) % 32U);
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5U) == 0x6) {
        return 2;
    }
    if ((lead >> 4U) == 0xE) {
        return 3;
    }
    if ((lead >> 3U) == 0x1E) {
        return 4;
    }
    // A stray continuation byte or invalid lead counts as one byte, so the scan in CutToUnits
    // still moves forward.
    return 1;
}

}  // namespace

std::string CutToUnits(const std::string& text, int limit) {
    std::size_t at = 0;
    int units = 0;
    while (at < text.size()) {
        const std::size_t length =
            std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
        // Four-byte characters take a surrogate pair in UTF-16. With limit 2, "a" followed by an
        // emoji needs 1 + 2 units, so just "a" is kept.
        const int needed = length == 4 ? 2 : 1;
        if (units + needed > limit) {
            break;
        }
        units += needed;
        at += length;
    }
    return text.substr(0, at);
}

void DoEnabled() {
    State& state = Current();
    if (state.isEnabled) {
        return;
    }
    state.isEnabled = true;
    Log::Subscribe(state.subscription, [](const LogEntry& entry) {
        HandleLog(entry.message, entry.stackTrace, static_cast<int32_t>(entry.type));
    });
}

bool IsEnabled() {
    return Current().isEnabled;
}

void HandleLog(std::string message, std::string stack_trace, int32_t type) {
    State& state = Current();
    const DateTime now = Time::LocalNow();
    LogData data{.log_t = fmt::format("{:02}{:02}{:02}", now.hour, now.minute, now.second),
                 .message = CutToUnits(message, LOG_MESSAGE_LIMIT),
                 .type = type,
                 .stack_trace = std::move(stack_trace)};
    state.logs.push_back(data);
    if (std::ssize(state.logs) > LOG_LIMIT) {
        state.logs.pop_front();
    }
    // Listeners get the local copy, which stays valid even if a handler logs again and the deque
    // drops entries.
    state.onLog.Invoke(data);

    // The window is looked at after the listeners have run, so the entry is already stored and
    // announced when it opens.
    const Handle<LogController> window = LogController::Instance();
    if (GetFilter(type) && window && LogController::IsEnabled() && !window->IsShowWindow()) {
        window->DoOpen();
    }
}

const std::deque<LogData>& Logs() {
    return Current().logs;
}

Event<const LogData&>& OnLog() {
    return Current().onLog;
}

bool GetFilter(int32_t type) {
    return (static_cast<uint32_t>(Current().logFilter) & Bit(type)) != 0;
}

void SetFilter(int32_t type, bool value) {
    auto filter = static_cast<uint32_t>(Current().logFilter);
    filter = value ? (filter | Bit(type)) : (filter & ~Bit(type));
    Current().logFilter = static_cast<int32_t>(filter);
}

}  // namespace qf::Vusk::LogManager
