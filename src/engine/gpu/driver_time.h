/// The processor time that a thread spends inside the driver's costly calls: drawing, clearing, uploading,
/// copying, compiling and waiting. A software renderer does much of its work there, on the caller's thread;
/// what is left of a frame is the game's own.
#pragma once

#include <chrono>

namespace qf::gpu {

class DriverTime {
public:
    /// Off at first, since reading a thread's clock is a system call.
    static void Measure(bool on);
    /// Since measuring began, on this thread.
    static std::chrono::nanoseconds Spent();

    /// Adds its own life to `Spent` while measuring.
    class Span {
    public:
        Span();
        ~Span();
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

    private:
        std::chrono::nanoseconds start{-1};
    };
};

/// The calling thread's processor time.
std::chrono::nanoseconds ThreadTime();

}  // namespace qf::gpu
