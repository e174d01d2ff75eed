/*
 * Runs coroutines in steps spread over frames. Each started routine gets a `RoutineRun`, shared by
 * the whole chain of routines it awaits; a `Wait` deep in the chain records there which coroutine
 * to resume and when. `ResumeRoutines` goes through the runs once per call and continues those
 * that are due, while a routine that finishes hands control straight to its caller. The
 * scheduler's list is the lasting owner of a run, so handles go dead once it is dropped there.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qf {

/// One started routine with the chain of routines that it is awaiting.
struct RoutineRun {
    RoutineRun(Owner owner, Routine routine) : owner(std::move(owner)), outermost(std::move(routine)) {
        innermost = outermost.frame;
        innermost.promise().run = this;
    }

    bool IsRunning() const { return !stopped && owner.IsAlive() && !outermost.frame.done(); }

    // An ordinary wait begun in frame 7 is due from frame 8 on; an end-of-frame wait begun in
    // frame 7 can still end in that frame.
    bool IsDue(Wait::Phase now) const {
        return phase == now && (now == Wait::Phase::EndOfFrame || Time::FrameCount() > waitingSince) &&
               (!isOver || isOver());
    }

    void Resume() {
        innermost.resume();
        if (outermost.frame.done()) {
            // Rethrows what the outermost routine left in `error`; an inner error gets there
            // through each caller's `co_await`.
            RunLogged([this] { outermost.await_resume(); });
        }
    }

    Owner owner;
    Routine outermost;
    Routine::Frame innermost;
    std::function<bool()> isOver;
    Wait::Phase phase = Wait::Phase::AfterUpdate;
    std::int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

/// Frame times are sums of floats; without this a wait of exactly so many frames would take one more.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().caller = caller;
    // Passed on at each `co_await`, because only the outermost routine gets its run from
    // `RoutineRun`.
    frame.promise().run = caller.promise().run;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // Without a caller, or once the run has ended, control falls back to `Resume`.
    if (promise.caller && promise.run->IsRunning()) {
        return promise.caller;
    }
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame waiting) {
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.isOver = isOver;
    run.phase = phase;
    run.waitingSince = Time::FrameCount();
}

Wait NextFrame() {
    return Wait(nullptr);
}

Wait EndOfFrame() {
    return Wait(nullptr, Wait::Phase::EndOfFrame);
}

Wait Seconds(float seconds) {
    // The end is fixed when `Seconds` is called, not when the result is awaited.
    return Wait([end = Time::Now() + seconds - TIME_TOLERANCE] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Wait([end = Time::Real() + seconds - TIME_TOLERANCE] { return Time::Real() >= end; });
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto locked = run.lock()) {
        locked->stopped = true;
    }
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(owner), std::move(routine));
    if (run->IsRunning()) {
        RunState<Scheduler>().runs.push_back(run);
        run->Resume();
    }
    return RoutineHandle(run);
}

void ResumeRoutines(Wait::Phase phase) {
    auto& runs = RunState<Scheduler>().runs;
    // The copy also keeps finished frames alive until the list is whole again.
    const auto snapshot = runs;
    for (const auto& run : snapshot) {
        try {
            // `IsRunning` comes first, so a condition is not asked once the owner is gone.
            if (run->IsRunning() && run->IsDue(phase)) {
                run->Resume();
            }
        } catch (const std::exception& error) {
            run->stopped = true;
            Log::Exception(error);
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace qf
