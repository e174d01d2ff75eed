/// Carries one packet in each binary message of a WebSocket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/websocket/web_socket.h"
#include "net/client/packet_client.h"

namespace qf::Vusk {

class WebSocketProcess;

/// Must be owned by a shared_ptr. Main thread only. Destroying it releases the socket and reports nothing.
class WebSocketPacketClient : public PacketClient,
                              public std::enable_shared_from_this<WebSocketPacketClient> {
public:
    /// The longest frame that may be sent; received ones may be longer.
    static constexpr size_t SEND_BUFFER_SIZE = 8192;

    /// Throws std::invalid_argument unless the address begins with "ws://" or "wss://".
    explicit WebSocketPacketClient(std::string address);

    void SetListener(std::weak_ptr<PacketClientListener> newListener) override;

    /// Throws std::logic_error while an earlier connection has not been reported as ended.
    void Connect() override;

    /// Throws std::logic_error unless connected, and std::invalid_argument if the frame is too long.
    void Send(const PacketWriter& writer) override;

    /// Does not interrupt a socket that is still connecting.
    void Close() override;

    bool Connected() const;

    /// One step of the pump.
    void ProcessEvents();

private:
    enum class State { DISCONNECTED, CONNECTING, CONNECTED, DISCONNECTING };

    void PacketBreaker(const std::vector<uint8_t>& message);

    template <class... Args>
    void Fire(void (PacketClientListener::*event)(Args&...), Args&... args);

    std::string url;
    Handle<WebSocketProcess> process;
    std::weak_ptr<PacketClientListener> listener;
    State state = State::DISCONNECTED;
    std::optional<WebSocket> webSocket;
};

}  // namespace qf::Vusk
