/// The two ends of an open WebSocket, as the code behind the listener sees them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace qf::server {

/// Lives for as long as its connection does.
class SocketReader {
public:
    virtual ~SocketReader() = default;

    /// Throwing ends the connection.
    virtual void Receive(std::span<const uint8_t> message) = 0;
};

/// Queues one binary message.
using SocketWriter = std::function<void(std::vector<uint8_t> message)>;
using SocketOpener = std::function<std::unique_ptr<SocketReader>(SocketWriter)>;

}  // namespace qf::server
