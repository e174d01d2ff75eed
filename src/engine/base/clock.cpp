/*
 * Measures the game's time from one replaceable clock. BeginFrame reads it once and stores the
 * frame's length, start and running sum, so Delta and Now hold still within a frame, while Real
 * and Utc ask the clock at each call.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/run_state.h"

namespace qf {
namespace {

namespace chrono = std::chrono;

class SystemClock : public Clock {
public:
    double Monotonic() const override {
        return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
    }

    WallTime Wall() const override {
        return chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    }

    chrono::seconds UtcOffset(WallTime at) const override {
        const std::time_t time = chrono::floor<chrono::seconds>(at).time_since_epoch().count();
        std::tm local{};
        localtime_r(&time, &local);
        return chrono::seconds(local.tm_gmtoff);
    }
};

struct FrameTime {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    // Members are initialized in the order of their declaration, so clock must stay above this
    // one.
    double runStart = clock->Monotonic();
    double frameStart = 0;
    double now = 0;
    float unscaledDelta = 0;
    std::int64_t frameCount = 0;
};

FrameTime& State() {
    return RunState<FrameTime>();
}

}  // namespace

DateTime DateTime::From(WallTime time) {
    // Floor goes to the earlier midnight even before 1970, so the time of day is never negative.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss ofDay(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(ofDay.hours().count()),
            static_cast<int>(ofDay.minutes().count()),
            static_cast<int>(ofDay.seconds().count()),
            static_cast<int>(ofDay.subseconds().count())};
}

WallTime DateTime::ToWallTime() const {
    return chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
           chrono::minutes(minute) + chrono::seconds(second) + chrono::milliseconds(millisecond);
}

std::int64_t DateTime::Ticks() const {
    constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    // Midnight of 2 January of year 1 is 86,400,000 milliseconds after the default DateTime, hence
    // 864,000,000,000 ticks.
    return (ToWallTime() - DateTime{}.ToWallTime()).count() * TICKS_PER_MILLISECOND;
}

WallTime ManualClock::Wall() const {
    return start + chrono::round<chrono::milliseconds>(chrono::duration<double>(elapsed));
}

namespace Time {

void UseClock(std::shared_ptr<Clock> clock) {
    FrameTime& state = State();
    state.clock = std::move(clock);
    state.runStart = state.clock->Monotonic();
    // Real starts again from 0 with the new clock, so the frame's start must too; a larger old
    // value would make the next step negative. The sum in now and the frame count run on.
    state.frameStart = 0;
}

void BeginFrame() {
    FrameTime& state = State();
    const double real = Real();
    // After a stall of 2 seconds the step is a third of a second. The start still moves to the
    // true time, so the excess is dropped and not carried into the next frame.
    state.unscaledDelta = std::min(static_cast<float>(real - state.frameStart), MAX_DELTA);
    state.frameStart = real;
    state.now += Delta();
    ++state.frameCount;
}

float Delta() {
    return State().unscaledDelta;
}

float UnscaledDelta() {
    return State().unscaledDelta;
}

double Now() {
    return State().now;
}

double Real() {
    return State().clock->Monotonic() - State().runStart;
}

std::int64_t FrameCount() {
    return State().frameCount;
}

WallTime Utc() {
    return State().clock->Wall();
}

std::int64_t UnixSeconds() {
    return chrono::floor<chrono::seconds>(Utc()).time_since_epoch().count();
}

DateTime ToLocal(WallTime time) {
    // The offset is looked up for the given time, not for the present, since it can differ between
    // summer and winter.
    return DateTime::From(time + State().clock->UtcOffset(time));
}

DateTime LocalNow() {
    return ToLocal(Utc());
}

}  // namespace Time
}  // namespace qf
