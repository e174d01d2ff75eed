/*
 * Watches one connection from a routine that wakes every second, pings after five quiet seconds
 * and, after ten, cleans up and calls the timeout action.
 */
#include "net/client/ping_pong.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/component.h"
#include "net/client/game_connector.h"
#include "net/client/network_helper.h"

namespace qf::Morle {
namespace {

constexpr float CHECK_PERIOD = 1;

}  // namespace

void PingPong::Setup(std::shared_ptr<GameConnector> watched, Action onTimeout) {
    Cleanup();
    connector = std::move(watched);
    reconnectAction = std::move(onTimeout);
    enabled = true;
    task = be->StartRoutine(Watch());
}

void PingPong::Cleanup() {
    task.Stop();
    connector = nullptr;
    reconnectAction = nullptr;
    enabled = false;
}

void PingPong::DoEnabled(bool value) {
    if (value && !enabled && connector) {
        // Otherwise the time spent switched off would count as quiet: after 30 seconds off, the
        // next check would time out.
        connector->ResetLastRecvTime();
    }
    enabled = value;
}

Routine PingPong::Watch() {
    for (;;) {
        const int64_t idle = enabled ? Time::UnixSeconds() - connector->GetLastRecvTime() : 0;
        if (idle >= RECONNECT_TIME) {
            break;
        }
        if (idle >= SEND_PING_TIME) {
            NetworkHelper::SendPing();
        }
        co_await Seconds(CHECK_PERIOD);
    }
    // Moved out first because Cleanup clears the member; called last so that Cleanup cannot undo a
    // Setup the action makes.
    const Action onTimeout = std::move(reconnectAction);
    Cleanup();
    CallIfSet(onTimeout);
}

}  // namespace qf::Morle
