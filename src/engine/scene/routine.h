/// Work that spreads over frames, written as a coroutine.
///
/// Take parameters by value, and never write a routine as a capturing lambda: the captures would be gone
/// by its second step. Name a braced temporary before passing it inside a `co_await` expression, because
/// g++ 12 destroys it twice otherwise.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/lifetime.h"

namespace qf {

struct RoutineRun;

/// Does nothing until it is started or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something to `co_await` in a routine.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    /// `isOver` is asked once a frame, from the next frame on.
    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdate)
        : isOver(std::move(isOver)), phase(phase) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    std::function<bool()> isOver;
    Phase phase;
};

Wait NextFrame();
/// Resumes after this frame has been drawn.
Wait EndOfFrame();
/// Scaled game time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Goes straight on when the condition holds already.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: the routine keeps its locals");
    while (!condition()) {
        co_await NextFrame();
    }
}

/// Refers to a started routine; every operation is safe on one that has ended or never began.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;

    /// From inside the routine itself, it ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

/// Runs `routine` up to its first wait. It ends with `owner`; an exception ends it and is logged.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Resumes the routines whose wait is over; `World` calls it.
void ResumeRoutines(Wait::Phase phase);

}  // namespace qf
