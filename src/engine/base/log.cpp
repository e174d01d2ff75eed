/*
 * Prints an entry at once on the thread that writes it, then delivers it to subscribers on the
 * main thread. Entries from other threads travel there through the dispatcher's queue. Delivery is
 * a loop over a waiting list, not recursion, so each subscriber sees entries in the same order.
 */
#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <deque>

#include "engine/base/dispatcher.h"
#include "engine/base/event.h"
#include "engine/base/run_state.h"

namespace qf::Log {
namespace {

/// Ends the chain when a subscriber answers every entry with another.
constexpr int MAX_ENTRIES_PER_DELIVERY = 64;

std::atomic<bool> printPlainEntries = false;

struct Stream {
    Event<const LogEntry&> written;
    std::deque<LogEntry> waiting;
    bool delivering = false;
};

void Print(const LogEntry& entry) {
    // Indexed by LogType, so the order must match the enumeration.
    constexpr std::array LABELS{"error", "assert", "warning", "log", "exception"};
    if (entry.type != LogType::Log || printPlainEntries) {
        fmt::print(stderr, "[{}] {}\n", LABELS.at(static_cast<std::size_t>(entry.type)), entry.message);
    }
}

void Deliver(LogEntry entry) {
    Stream& stream = RunState<Stream>();
    stream.waiting.push_back(std::move(entry));
    // A subscriber has written while handling an entry; the loop already running further up the
    // stack will deliver this one.
    if (stream.delivering) {
        return;
    }
    stream.delivering = true;
    for (int count = 0; count < MAX_ENTRIES_PER_DELIVERY && !stream.waiting.empty(); ++count) {
        const LogEntry next = std::move(stream.waiting.front());
        stream.waiting.pop_front();
        stream.written.Invoke(next);
    }
    // If each entry causes one more, 64 are delivered and the 65th is dropped here. Exceptions
    // thrown by subscribers count too, as Invoke logs them through this same path.
    stream.waiting.clear();
    stream.delivering = false;
}

}  // namespace

void Write(LogType type, std::string message, std::string stackTrace) {
    LogEntry entry{type, std::move(message), std::move(stackTrace)};
    Print(entry);
    if (Dispatcher::IsMainThread()) {
        Deliver(std::move(entry));
    } else {
        Dispatcher::Post([entry] { Deliver(entry); });
    }
}

void Subscribe(Owner owner, std::function<void(const LogEntry&)> handler) {
    RunState<Stream>().written.Add(std::move(owner), std::move(handler));
}

void Unsubscribe(const Owner& owner) {
    RunState<Stream>().written.Remove(owner);
}

void SetVerbose(bool verbose) {
    printPlainEntries = verbose;
}

void Exception(const std::exception& error) {
    // The reference is polymorphic, so typeid gives the type actually thrown, not std::exception.
    Write(LogType::Exception, error.what(), TypeName(typeid(error)));
}

}  // namespace qf::Log
