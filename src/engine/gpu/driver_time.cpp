/*
 * Adds up, for each thread, the processor time between the making and the end of every `Span`,
 * while one switch shared by all threads is on.
 */
#include "engine/gpu/driver_time.h"

#include <atomic>
#include <ctime>

namespace qf::gpu {
namespace {

std::atomic<bool> measuring = false;
thread_local std::chrono::nanoseconds spent{0};

}  // namespace

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void DriverTime::Measure(bool on) {
    measuring = on;
}

std::chrono::nanoseconds DriverTime::Spent() {
    return spent;
}

DriverTime::Span::Span() {
    if (measuring.load(std::memory_order_relaxed)) {
        start = ThreadTime();
    }
}

DriverTime::Span::~Span() {
    // A span begun while measuring was off still has its start of -1 and adds nothing, even if
    // measuring came on since.
    if (start.count() >= 0) {
        spent += ThreadTime() - start;
    }
}

}  // namespace qf::gpu
