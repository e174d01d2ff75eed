/// A WebSocket client for binary messages that works off the main thread and reports on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qf {

namespace websocket {
class Connection;
class Inbox;
}  // namespace websocket

/// One connection to a ws:// or wss:// URL. Main thread only.
///
/// What the network does shows only through `DispatchEvents`, so the state never changes unannounced.
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    /// Each may be unset. None may destroy the socket.
    struct Handlers {
        std::function<void()> OnOpen;
        std::function<void(std::vector<uint8_t> message)> OnMessage;
        /// Comes just before the state turns to `Closed`, unless the connection ended in good order.
        std::function<void(const std::string& text)> OnError;
    };

    /// Starts to connect. Every failure, a malformed URL included, arrives through `OnError`.
    WebSocket(const std::string& url, Handlers handlers);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    /// A close that has begun finishes in the background; any other connection is cut.
    ~WebSocket();

    /// Both do nothing unless the socket is open. Messages leave in call order, before the close.
    void Send(std::vector<uint8_t> message);
    void Close();

    /// Calls the handlers for what has happened since the last call. The end of the connection gets a
    /// call of its own, so the last messages are still handled on a socket that is open.
    void DispatchEvents();

    State GetState() const { return state; }

    /// For runs on a test clock: until the run ends, every message is followed by a protocol ping and
    /// counts as `PendingIo` until the pong. That covers the answers to it, provided that the peer
    /// writes them before it reads on.
    static void CountAnswersAsPendingIo();

    /// Trusts the certificates of a PEM file besides the system's, for connections opened from now on;
    /// an empty path trusts no others. Throws when the file cannot be read.
    static void TrustExtraRoot(const std::filesystem::path& pemFile);

private:
    Handlers handlers;
    State state = State::Connecting;
    std::shared_ptr<websocket::Inbox> inbox;
    std::shared_ptr<websocket::Connection> connection;
};

}  // namespace qf
