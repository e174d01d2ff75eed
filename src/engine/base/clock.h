/// The game's clocks: frame time, real time and the calendar, all replaceable in tests.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <memory>

namespace qf {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// A calendar date and time of day, in whichever zone it was made for.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime From(WallTime time);
    WallTime ToWallTime() const;

    /// 100-nanosecond units since the start of the year 1.
    std::int64_t Ticks() const;

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since an arbitrary start; never goes back.
    virtual double Monotonic() const = 0;
    virtual WallTime Wall() const = 0;
    virtual std::chrono::seconds UtcOffset(WallTime at) const = 0;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    void Advance(double seconds) { elapsed += seconds; }

    double Monotonic() const override { return elapsed; }
    WallTime Wall() const override;
    std::chrono::seconds UtcOffset(WallTime) const override { return utcOffset; }

    WallTime start = DateTime{2030, 1, 9, 12}.ToWallTime();
    std::chrono::seconds utcOffset{0};

private:
    double elapsed = 0;
};

namespace Time {

/// Longest step that a frame takes, so that a stall does not turn into a leap.
inline constexpr float MAX_DELTA = 1.0F / 3;

/// Replaces the system's clock for the rest of the run.
void UseClock(std::shared_ptr<Clock> clock);

/// Measures the frame that begins now; `World` calls it.
void BeginFrame();

/// This frame's clamped length in seconds. The game runs at one speed, so the two agree; waits that
/// must keep to real time whatever the game's pace read `UnscaledDelta`.
float Delta();
float UnscaledDelta();

/// The sum of all `Delta`s so far.
double Now();

/// Unclamped, unscaled seconds since the run began, read at the moment of the call.
double Real();

std::int64_t FrameCount();

WallTime Utc();
std::int64_t UnixSeconds();
DateTime ToLocal(WallTime time);
DateTime LocalNow();

}  // namespace Time

}  // namespace qf
