/*
 * Turns a condition, a window event, a click, elapsed time or an object's destruction into a
 * callback. The condition and window helpers live on objects of their own, which `Cleanup`
 * destroys; the others are added to an existing object and armed by `Setup` or `Run`. A callback
 * may remove the very helper that calls it, so it is copied or moved into a local before the call.
 */
#include "tutorial/steps/wait_handles.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/selectable.h"

namespace qf::TutorialStep {
namespace {

template <class T>
Handle<T> NewLasting(const char* name) {
    const Handle<Node> node = Node::Create(name);
    node->MakePersistent();
    return node->AddComponent<T>();
}

}  // namespace

// Waiting for a condition

Handle<WaitingHandle> WaitingHandle::New(std::function<bool()> condition, Action callback) {
    const Handle<WaitingHandle> waiting = NewLasting<WaitingHandle>("WaitingHandle");
    waiting->handle = std::move(condition);
    waiting->callback = std::move(callback);
    // Started last, once the condition and the callback are in place for the poll to read.
    waiting->poll = waiting->StartRoutine(waiting->Poll());
    return waiting;
}

void WaitingHandle::Cleanup() {
    poll.Stop();
    StopAllRoutines();
    handle = nullptr;
    callback = nullptr;
    DestroyNode();
}

Routine WaitingHandle::Poll() {
    while (true) {
        co_await EndOfFrame();
        if (handle && handle()) {
            // The callback usually cleans this handle up.
            const Action done = callback;
            CallIfSet(done);
            // The wait is over after one call, and the condition is not tested again.
            co_return;
        }
    }
}

// Windows

Handle<WindowEventHandle> WindowEventHandle::New(WindowCallback onWindowOpen, WindowCallback onWindowClose) {
    const Handle<WindowEventHandle> windows = NewLasting<WindowEventHandle>("TutorialWindowEventHandle");
    windows->onOpen = std::move(onWindowOpen);
    windows->onClose = std::move(onWindowClose);
    return windows;
}

void WindowEventHandle::Cleanup() {
    StopAllRoutines();
    onOpen = nullptr;
    onClose = nullptr;
    DestroyNode();
}

void WindowEventHandle::OnWindowOpen(const std::string& winname, Handle<Node> obj) {
    StartRoutine(Report(winname, std::move(obj), true));
}

void WindowEventHandle::OnWindowClose(const std::string& winname, Handle<Node> obj) {
    StartRoutine(Report(winname, std::move(obj), false));
}

// The arguments are taken by value because the routine resumes after its caller has returned.
Routine WindowEventHandle::Report(std::string name, Handle<Node> window, bool opened) {
    co_await EndOfFrame();
    // Chosen after the wait, so a callback cleared in the meantime is not called.
    const WindowCallback report = opened ? onOpen : onClose;
    if (report) {
        report(name, window);
    }
}

// Clicks

void ForceClickEventHandle::Setup(Action onClick) {
    callback = std::move(onClick);
    // A second `Setup` only replaces the callback. Swapping again would store our own proxy as the
    // control's event, and the original would be lost to `Restore`.
    if (selectable || proxyEvent) {
        return;
    }
    selectable = GetComponent<Selectable>();
    auto* source = dynamic_cast<ClickSource*>(selectable.Get());
    if (source == nullptr) {
        return;
    }
    proxyEvent = std::make_shared<Event<>>();
    proxyEvent->Add(this, [this] {
        // Read at the time of the click, so the latest `Setup` counts.
        const Action report = callback;
        CallIfSet(report);
    });
    backupEvent = source->SwapOnClick(proxyEvent);
    // Owned by the proxy alone, so the control's own listeners still hear of a click during which the
    // tutorial removed this handle.
    proxyEvent->Add(Owner::Forever(), [backup = backupEvent] { backup->Invoke(); });
}

void ForceClickEventHandle::Remove() {
    Restore();
    callback = nullptr;
    RemoveComponent();
}

void ForceClickEventHandle::OnPointerClick(const PointerEvent& /*event*/) {
    // A control reports through its click event instead; reporting here too would count one click
    // twice.
    if (!GetComponent<Selectable>()) {
        const Action report = callback;
        CallIfSet(report);
    }
}

// Covers an object destroyed without `Remove`. After `Remove` the proxy is already gone, and this
// does nothing.
void ForceClickEventHandle::OnDestroyed() {
    Restore();
}

void ForceClickEventHandle::Restore() {
    if (!proxyEvent) {
        return;
    }
    // Swaps back only while our proxy is still installed; an event that someone else has put there
    // since is left alone.
    if (auto* source = dynamic_cast<ClickSource*>(selectable.Get());
        source && &source->OnClick() == proxyEvent.get()) {
        source->SwapOnClick(backupEvent);
    }
    proxyEvent.reset();
    backupEvent.reset();
}

// Time

void TimerCounter::Run(float time, Action onTime) {
    callback = std::move(onTime);
    StartRoutine(Count(time));
}

// Without a callback, a count that is still running ends silently.
void TimerCounter::OnDisabled() {
    callback = nullptr;
}

Routine TimerCounter::Count(float time) {
    co_await Seconds(time);
    // Emptied before the call, so the callback can remove this timer or run it again without being
    // wiped afterwards.
    const Action done = std::exchange(callback, nullptr);
    CallIfSet(done);
}

// Destruction

void DestoryTracker::OnDestroyed() {
    // Empty after `Cleanup`, in which case the destruction goes unreported.
    const Action report = std::exchange(callback, nullptr);
    CallIfSet(report);
}

}  // namespace qf::TutorialStep
