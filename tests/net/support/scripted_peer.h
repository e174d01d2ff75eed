/// A WebSocket server on a free loopback port that plays a script with one client, on its own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/net/support/hex.h"
#include "tests/net/support/test_certificate.h"

namespace qf::test {

class ScriptedPeer {
public:
    /// The script's end of the open connection. Each operation blocks.
    class Line {
    public:
        virtual ~Line() = default;
        /// Nothing once the client has gone.
        virtual std::optional<Bytes> Receive() = 0;
        virtual void Send(const Bytes& message) = 0;
        virtual void Close() = 0;
    };

    /// When the script returns, the socket is dropped without a closing handshake.
    using Script = std::function<void(Line&)>;

    /// Speaks TLS if it is given a certificate.
    explicit ScriptedPeer(Script script, const TestCertificate* certificate = nullptr);
    /// Waits for the script to end.
    ~ScriptedPeer();

    const std::string& Url() const { return url; }

private:
    struct Server;

    std::unique_ptr<Server> server;
    std::string url;
};

}  // namespace qf::test
