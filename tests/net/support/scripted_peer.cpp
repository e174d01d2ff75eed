/*
 * Construction binds the port and builds the URL before a thread starts that accepts one
 * connection, opens it as a WebSocket, over TLS if a certificate is given, and hands it to the
 * script. Destruction wakes a waiting accept and then joins that thread, so a script still blocked
 * on its client holds the destructor up.
 */
#include "tests/net/support/scripted_peer.h"

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <thread>
#include <utility>

namespace qf::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

template <class Stream>
class OpenLine : public ScriptedPeer::Line {
public:
    explicit OpenLine(Stream stream) : socket(std::move(stream)) {
        socket.accept();
        socket.binary(true);
    }

    // Any read error, a normal close included, comes back as nullopt rather than an exception, so
    // a script can loop until the client leaves.
    std::optional<Bytes> Receive() override {
        Bytes message;
        auto buffer = asio::dynamic_buffer(message);
        beast::error_code error;
        socket.read(buffer, error);
        return error ? std::nullopt : std::optional(message);
    }

    void Send(const Bytes& message) override { socket.write(asio::buffer(message)); }
    void Close() override { socket.close(beast::websocket::close_code::normal); }

private:
    beast::websocket::stream<Stream, /*deflateSupported=*/false> socket;
};

void Serve(tcp::socket link, const ScriptedPeer::Script& script, const TestCertificate* certificate) {
    if (!certificate) {
        OpenLine line(std::move(link));
        script(line);
        return;
    }
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.use_certificate_chain_file(certificate->File());
    tls.use_private_key_file(certificate->File(), asio::ssl::context::pem);
    asio::ssl::stream<tcp::socket> secured(std::move(link), tls);
    secured.handshake(asio::ssl::stream_base::server);
    OpenLine line(std::move(secured));
    script(line);
}

}  // namespace

// Members are destroyed in reverse order: the thread is joined first, while the acceptor and
// context it uses still exist.
struct ScriptedPeer::Server {
    asio::io_context context;
    // Port 0 lets the system pick a free one. The acceptor listens from here on, so a client may
    // connect before the thread reaches accept.
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    std::jthread thread;
};

ScriptedPeer::ScriptedPeer(Script script, const TestCertificate* certificate)
    : server(std::make_unique<Server>()),
      url(fmt::format("{}://localhost:{}", certificate ? "wss" : "ws",
                      server->acceptor.local_endpoint().port())) {
    // The certificate is held by pointer alone and must outlive the handshake.
    server->thread = std::jthread([&acceptor = server->acceptor, script = std::move(script), certificate] {
        try {
            Serve(acceptor.accept(), script, certificate);
        } catch (const boost::system::system_error&) {
            // The client left or never came, which the test sees from its own side.
        }
    });
}

ScriptedPeer::~ScriptedPeer() {
    // Wakes an accept that is still waiting.
    shutdown(server->acceptor.native_handle(), SHUT_RDWR);
}

}  // namespace qf::test
