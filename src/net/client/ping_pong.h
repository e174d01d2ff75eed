/// The keep-alive: pings a quiet connection and gives up on a silent one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/scene/routine.h"

namespace qf {
class Component;
class GameConnector;
}  // namespace qf

namespace qf::Morle {

class PingPong {
public:
    /// Whole seconds since the last received packet.
    static constexpr int64_t SEND_PING_TIME = 5;
    static constexpr int64_t RECONNECT_TIME = 10;

    /// The checks run on `be`.
    explicit PingPong(Handle<Component> be) : be(be) {}
    PingPong(const PingPong&) = delete;
    PingPong& operator=(const PingPong&) = delete;
    ~PingPong() { Cleanup(); }

    /// Checks at once, then every second. `onTimeout` runs at most once.
    void Setup(std::shared_ptr<GameConnector> watched, Action onTimeout);
    void Cleanup();

    /// Switching on counts the quiet time from zero again.
    void DoEnabled(bool value);

private:
    Routine Watch();

    Handle<Component> be;
    std::shared_ptr<GameConnector> connector;
    Action reconnectAction;
    RoutineHandle task;
    bool enabled = false;
};

}  // namespace qf::Morle
