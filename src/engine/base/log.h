/// The log stream: any thread writes to it, and subscribers hear of each entry on the main thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/lifetime.h"

namespace qf {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    /// Where it came from, when known: the type of an exception.
    std::string stackTrace;
};

namespace Log {

void Write(LogType type, std::string message, std::string stackTrace = {});

/// Entries that a subscriber itself writes are delivered after the one it is handling.
void Subscribe(Owner owner, std::function<void(const LogEntry&)> handler);
void Unsubscribe(const Owner& owner);

/// Whether plain entries are printed on the terminal too; warnings and errors always are.
void SetVerbose(bool verbose);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& error);

}  // namespace Log

/// Runs one hook, step or handler; an exception ends just that and is logged.
template <class Work>
void RunLogged(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

/// Throws an error whose message names what is missing or wrong.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qf
