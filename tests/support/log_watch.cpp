/*
 * Listens to the log and turns undeclared faults into failures of the running test. Check settles
 * the declarations that an entry matches, then judges the entry, and then keeps its message for
 * Saw and Count. The destructor reports the declarations that are still awaited.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace qf {
namespace {

bool Contains(std::string_view message, std::string_view text) {
    return message.find(text) != std::string_view::npos;
}

// Errors and the like are faults whatever they say, but a warning is judged by its words in any
// case: "Missing icon" is one, "slow frame" is not.
bool IsFault(const LogEntry& entry) {
    if (entry.type != LogType::Warning) {
        return entry.type != LogType::Log;
    }
    std::string lower = entry.message;
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Contains(lower, "missing") || Contains(lower, "not found");
}

}  // namespace

LogWatch::LogWatch() {
    Log::Subscribe(this, [this](const LogEntry& entry) { Check(entry); });
}

LogWatch::~LogWatch() {
    for (const Declared& entry : declared) {
        EXPECT_FALSE(entry.awaited) << "never logged: " << entry.text;
    }
}

bool LogWatch::Saw(std::string_view text) const {
    return std::ranges::any_of(messages,
                               [text](const std::string& message) { return Contains(message, text); });
}

int LogWatch::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        messages, [text](const std::string& message) { return Contains(message, text); }));
}

void LogWatch::Check(const LogEntry& entry) {
    bool isDeclared = false;
    // There is no early exit, so one entry settles every declaration whose text it contains.
    for (Declared& candidate : declared) {
        if (Contains(entry.message, candidate.text)) {
            candidate.awaited = false;
            isDeclared = true;
        }
    }
    // A fault in an update comes again in every frame; once is enough.
    if (!isDeclared && IsFault(entry) && !Saw(entry.message)) {
        ADD_FAILURE() << "unexpectedly logged: " << entry.message;
    }
    // Kept only after the check, or Saw would find the entry itself and no fault would be
    // reported.
    messages.push_back(entry.message);
}

}  // namespace qf
