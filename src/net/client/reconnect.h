/// Schedules the tries to log in again after a connection was lost, each later than the one before.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/scene/routine.h"

namespace qf {

class Component;

class Reconnect : public Lifetime {
public:
    /// The default policy: this many tries, with this many seconds of delay for each try already made.
    static constexpr int RECONNECT_TIME = 3;
    static constexpr float RECONNECT_PERIODTIME = 5;

    /// `on_reconnect` is one try; the delays run on `be`.
    Reconnect(Handle<Component> be, Action on_reconnect) : be(be), onReconnect(std::move(on_reconnect)) {}

    bool IsReconnecting() const { return curReconnectTime > 0; }

    /// Schedules the next try, or starts afresh and calls `on_failed` when none is left.
    void TryReconnect(const Action& on_failed);

    /// Stops the latest pending try and forgets the count.
    void Cleanup();

    /// Each hook gets the number of tries so far; an empty one restores the default.
    void SetCheckReconnectAvailable(std::function<bool(float tries)> hook) {
        onReconnectAvailable = std::move(hook);
    }
    void SetRetryTime(std::function<float(float tries)> hook) { onGetRetryTime = std::move(hook); }

private:
    Handle<Component> be;
    Action onReconnect;
    std::function<bool(float)> onReconnectAvailable;
    std::function<float(float)> onGetRetryTime;
    int curReconnectTime = 0;
    RoutineHandle task;
};

}  // namespace qf
