/// The in-game log: keeps the newest entries of the log stream for the log window.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/base/event.h"

namespace qf::Vusk {

/// Kinds are numbered as the log stream numbers them: 0 error, 1 assert, 2 warning, 3 log, 4 exception.
namespace LogManager {

constexpr int LOG_LIMIT = 100;
/// In UTF-16 units, as the window counts them.
constexpr int LOG_MESSAGE_LIMIT = 2000;
/// Error, assert, warning and exception open the window by themselves; a plain log line does not.
constexpr int32_t DEFAULT_FILTER = 23;

struct LogData {
    /// Local time of capture, "HHmmss".
    std::string log_t;
    std::string message;
    int32_t type = 3;
    std::string stack_trace;
};

/// Subscribes to the log stream once a run; later calls do nothing.
void DoEnabled();
bool IsEnabled();

/// Stores one entry, raises `OnLog`, and may open the log window.
void HandleLog(std::string message, std::string stack_trace, int32_t type);

/// Oldest first, never more than `LOG_LIMIT`.
const std::deque<LogData>& Logs();

/// Raised for every stored entry, after it is stored.
Event<const LogData&>& OnLog();

/// Whether an entry of this kind opens the window by itself. The filter lasts for the run only.
bool GetFilter(int32_t type);
void SetFilter(int32_t type, bool value);

/// The first `limit` UTF-16 units of `text`, never cutting a character in two.
std::string CutToUnits(const std::string& text, int limit);

}  // namespace LogManager

}  // namespace qf::Vusk
