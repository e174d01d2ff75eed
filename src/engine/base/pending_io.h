/// Marks work outside the frame loop (a request, a job, an expected reply); the test clock waits for it.
#pragma once

#include <atomic>

namespace qf {

/// The work counts as outstanding for as long as this object, or a copy of it, lives. Thread-safe.
class PendingIo {
public:
    PendingIo() { ++count; }
    PendingIo(const PendingIo&) { ++count; }
    PendingIo& operator=(const PendingIo&) = default;
    ~PendingIo() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline std::atomic<int> count = 0;
};

}  // namespace qf
