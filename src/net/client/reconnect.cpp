/*
 * Counts the tries and turns the count into a delay before the next one, until the policy refuses
 * and the count returns to zero.
 */
#include "net/client/reconnect.h"

#include "engine/scene/component.h"

namespace qf {
namespace {

Routine CallAfter(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

}  // namespace

void Reconnect::TryReconnect(const Action& on_failed) {
    const auto tries = static_cast<float>(curReconnectTime);
    const bool available =
        onReconnectAvailable ? onReconnectAvailable(tries) : curReconnectTime < RECONNECT_TIME;
    if (!available) {
        Cleanup();
        CallIfSet(on_failed);
        return;
    }
    // By default the three tries wait 0, 5 and 10 seconds; a fourth call fails.
    const float delay = onGetRetryTime ? onGetRetryTime(tries) : tries * RECONNECT_PERIODTIME;
    ++curReconnectTime;
    task = be->StartRoutine(CallAfter(delay, Guard(onReconnect)));
}

void Reconnect::Cleanup() {
    task.Stop();
    curReconnectTime = 0;
}

}  // namespace qf
