/// The small helpers that let a tutorial step wait: for a condition, a window, a click, a time or the end of
/// an object. The ones that make an object of their own keep it across scene loads, so a wait outlives the
/// scene change it may be waiting for.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"
#include "ui/kit/overlays/window_tracker.h"

namespace qf {
class Selectable;
}

namespace qf::TutorialStep {

/// Tests a condition at the end of every frame, from the frame it is made in, and calls back the first time
/// it holds. A condition that throws ends the wait without the callback.
class WaitingHandle : public Component {
public:
    static Handle<WaitingHandle> New(std::function<bool()> condition, Action callback);
    /// Stops the poll and destroys the handle's object.
    void Cleanup();

private:
    Routine Poll();

    std::function<bool()> handle;
    Action callback;
    RoutineHandle poll;
};

/// Hears of every window that opens or closes, and reports it at the end of that frame.
class WindowEventHandle : public Component, public IWindowTrackerReceiver {
public:
    using WindowCallback = std::function<void(const std::string& name, const Handle<Node>& window)>;

    static Handle<WindowEventHandle> New(WindowCallback onWindowOpen, WindowCallback onWindowClose);
    void Cleanup();

    void OnWindowOpen(const std::string& winname, Handle<Node> obj) override;
    void OnWindowClose(const std::string& winname, Handle<Node> obj) override;

private:
    Routine Report(std::string name, Handle<Node> window, bool opened);

    WindowCallback onOpen;
    WindowCallback onClose;
};

/// Put on a control's object: its next click reports to the tutorial first and then does what it always
/// does. On an object without a control, a click on it reports. Removing it gives the control back its own
/// click event.
class ForceClickEventHandle : public Component, public PointerClickHandler {
public:
    void Setup(Action onClick);
    /// Restores the control at once and removes the handle at the end of the frame.
    void Remove();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroyed() override;

private:
    void Restore();

    Action callback;
    Handle<Selectable> selectable;
    std::shared_ptr<Event<>> backupEvent;
    std::shared_ptr<Event<>> proxyEvent;
};

/// Calls back once after so many seconds of game time; removing it first cancels that.
class TimerCounter : public Component {
public:
    void Run(float time, Action onTime);

protected:
    void OnDisabled() override;

private:
    Routine Count(float time);

    Action callback;
};

/// Reports the destruction of the object it is on, unless told to forget it first.
class DestoryTracker : public Component {
public:
    void Setup(Action onDestroyed) { callback = std::move(onDestroyed); }
    void Cleanup() { callback = nullptr; }

protected:
    void OnDestroyed() override;

private:
    Action callback;
};

}  // namespace qf::TutorialStep
