/// The half of a WebSocket that lives on the network thread. Its operations may be called from any
/// thread, return at once and take effect in call order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/websocket/address.h"

namespace qf::websocket {

/// Something that happened to a connection.
struct Notice {
    enum class Kind {
        Opened,
        Message,
        Echo,    ///< The peer answered one `Probe`.
        Closed,  ///< Always the last, also when the connection never opened.
    };

    Kind kind = Kind::Closed;
    std::vector<uint8_t> message;
    std::string error;  ///< Why it closed, unless that was in good order.
};

class Connection {
public:
    /// Called on the network thread.
    using Sink = std::function<void(Notice)>;

    /// Starts to connect. A secure peer needs a certificate for the host that the system trusts, or
    /// one among `extraRoots` (PEM text, possibly empty).
    static std::shared_ptr<Connection> Open(Address address, std::string extraRoots, Sink sink);

    virtual ~Connection() = default;

    /// These three need an open connection.
    virtual void Send(std::vector<uint8_t> message) = 0;
    virtual void Probe() = 0;
    virtual void Close() = 0;

    /// Releases the socket in whatever state it is, without a goodbye.
    virtual void Abort() = 0;
};

}  // namespace qf::websocket
