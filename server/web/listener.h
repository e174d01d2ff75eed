/// Accepts connections on loopback and answers their requests, all on one thread of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/web/routes.h"
#include "server/web/socket.h"

namespace qf::server {

class Listener {
public:
    /// Takes `port`, or a free one if that is 0 or taken. Speaks TLS if `identity` names a PEM file.
    Listener(uint16_t port, const std::filesystem::path& identity);
    ~Listener();

    /// Such as "http://127.0.0.1:3000".
    const std::string& Origin() const;

    uint16_t Port() const;

    /// Starts answering; call it once. What the arguments refer to must outlive the listener.
    void Serve(Routes routes, SocketOpener openSocket);

    /// Runs `work` between two requests, waits for it, and passes on what it throws.
    void Run(const std::function<void()>& work);

    /// Cuts every WebSocket without a word, as a failing network does.
    void DropSockets();

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace qf::server
