/// The transport of the game protocol, as the connection layer sees it.
#pragma once

#include <memory>

#include "net/wire/packet_reader.h"
#include "net/wire/packet_writer.h"

namespace qf::Vusk {

/// Hears of one connection, on the main thread.
class PacketClientListener {
public:
    virtual ~PacketClientListener() = default;

    /// The connection failed to open.
    virtual void OnConnectionError() = 0;
    /// Comes before any packet.
    virtual void OnConnectionEstablished() = 0;
    /// The reader stands at the packet's id, and is borrowed for the call.
    virtual void OnPacketReceived(PacketReader& reader) = 0;
    /// An open connection has closed, whoever closed it. Comes after the last packet.
    virtual void OnConnectionLost() = 0;
};

class PacketClient {
public:
    virtual ~PacketClient() = default;

    /// The listener and the client both stay alive during a call, even if it drops them.
    virtual void SetListener(std::weak_ptr<PacketClientListener> listener) = 0;
    virtual void Connect() = 0;
    virtual void Send(const PacketWriter& writer) = 0;
    virtual void Close() = 0;
};

}  // namespace qf::Vusk
