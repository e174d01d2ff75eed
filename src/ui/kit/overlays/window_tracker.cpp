/*
 * Broadcasts the start and the destruction of each tracked window to the receivers in the current
 * world. Both notices share one loop and differ only in the member function passed to it. No list
 * of open windows is kept: the helper functions search the world for trackers on each call.
 */
#include "ui/kit/overlays/window_tracker.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace qf {

namespace {

void TellReceivers(void (IWindowTrackerReceiver::*hear)(const std::string&, Handle<Node>), Node& window) {
    for (const auto& receiver : World::Current().FindComponents<IWindowTrackerReceiver>()) {
        // Tested at each step, as a receiver called earlier may have destroyed this one.
        if (receiver) {
            (*receiver.*hear)(window.name, window);
        }
    }
}

}  // namespace

QF_COMPONENT(WindowTracker);

void WindowTracker::Start() {
    TellReceivers(&IWindowTrackerReceiver::OnWindowOpen, GetNode());
}

void WindowTracker::OnDestroyed() {
    TellReceivers(&IWindowTrackerReceiver::OnWindowClose, GetNode());
}

bool WindowTrackerHelper::IsHaveWindow() {
    return static_cast<bool>(World::Current().FindComponent<WindowTracker>());
}

std::pair<bool, bool> WindowTrackerHelper::IsOpening(std::string_view name) {
    const auto windows = World::Current().FindComponents<WindowTracker>();
    const auto hasName = [name](const Handle<WindowTracker>& window) {
        return window->GetNode().name == name;
    };
    // With only a window named Shop open, asking for Bag gives false and true.
    return {std::ranges::any_of(windows, hasName), !windows.empty()};
}

}  // namespace qf
