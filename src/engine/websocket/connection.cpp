/*
 * Runs WebSocket connections as coroutines on one shared network thread. The public calls only
 * post work to that thread, where the changing state is used, so sessions need no locks. Run takes
 * a session through lookup, connecting, upgrade and receiving, calls the sink on the network
 * thread, and ends with a Closed notice. Outgoing entries wait in a queue that a second coroutine
 * writes out in order; they need an open stream, so sending belongs after the Opened notice.
 */
#include "engine/websocket/connection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace qf::websocket {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using asio::use_awaitable;
using asio::ip::tcp;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

/// For reaching the peer, and for each of the opening and closing handshakes.
constexpr std::chrono::seconds HANDSHAKE_TIMEOUT{10};

/// The one thread that serves every connection. It lasts as long as the process, so that dropping a
/// connection never has to wait for a name lookup.
class NetworkThread {
public:
    static asio::io_context& Context() {
        static NetworkThread instance;
        return instance.context;
    }

private:
    NetworkThread() {
        // Starting OpenSSL first makes it shut down after this thread has.
        OPENSSL_init_ssl(0, nullptr);
        thread = std::jthread([this] { context.run(); });
    }
    // Makes run() return so that the thread can be joined. The thread is declared last and thus
    // joined before the context it uses is destroyed.
    ~NetworkThread() { context.stop(); }

    asio::io_context context;
    // Without this guard run() would return whenever no work is pending, and later connections
    // would never be served.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::jthread thread;
};

// The extra roots, in PEM form, add to the system's own and don't replace them. The host name
// callback ties the certificate to the requested host; without it a valid certificate for another
// host would pass.
ssl::context MakeTlsContext(const std::string& host, const std::string& extraRoots) {
    ssl::context tls(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_default_verify_paths();
    if (!extraRoots.empty()) {
        tls.add_certificate_authority(asio::buffer(extraRoots));
    }
    tls.set_verify_mode(ssl::verify_peer);
    tls.set_verify_callback(ssl::host_name_verification(host));
    return tls;
}

bool IsIpAddress(const std::string& host) {
    beast::error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// One connection over a plain or a TLS stream. Its coroutines and posted calls share ownership of
// it, so it can outlive the pointer that Open returned.
template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(Address address, std::string extraRoots, Sink sink)
        : address(std::move(address)), extraRoots(std::move(extraRoots)), sink(std::move(sink)) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // session.
    void Start() { asio::co_spawn(context, Run(this->shared_from_this()), asio::detached); }

    void Send(std::vector<uint8_t> message) override { Enqueue({Step::Message, std::move(message)}); }
    void Probe() override { Enqueue({Step::Probe, {}}); }
    void Close() override { Enqueue({Step::Close, {}}); }

    void Abort() override {
        // Closing the socket makes the pending operation fail, which leads Run to its Closed
        // notice.
        asio::post(context, [self = this->shared_from_this()] { self->Release(); });
    }

private:
    static constexpr bool SECURE = std::is_same_v<Stream, SecureStream>;

    enum class Step { Message, Probe, Close };

    struct Outgoing {
        Step step;
        std::vector<uint8_t> message;
    };

    /// The parameter keeps the session alive for as long as the coroutine runs.
    asio::awaitable<void> Run(std::shared_ptr<Session>) {
        Notice closed{.kind = Notice::Kind::Closed};
        try {
            co_await Reach();
            co_await Upgrade();
            sink({.kind = Notice::Kind::Opened});
            co_await Receive();
        } catch (const boost::system::system_error& failure) {
            // A closing handshake begun by either side is no error. An abort isn't covered by this
            // and is reported with its message.
            if (!closing && failure.code() != beast::websocket::error::closed) {
                closed.error = failure.code().message();
            }
        } catch (const std::exception& failure) {
            closed.error = failure.what();
        }
        // Comes before the notice, so that whatever is still posted finds the session released and
        // is dropped.
        Release();
        sink(std::move(closed));
    }

    asio::awaitable<void> Reach() {
        tcp::resolver resolver(context);
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
        // An abort during the lookup finds no socket to close and leaves only this flag; without
        // the check the connection would still be made.
        if (released) {
            throw boost::system::system_error(asio::error::operation_aborted);
        }
        if constexpr (SECURE) {
            // The context owns the host name callback that the handshake calls, so the session
            // keeps it, declared ahead of the socket in order to be destroyed after it.
            socket.emplace(context, tls.emplace(MakeTlsContext(address.host, extraRoots)));
        } else {
            socket.emplace(context);
        }

        beast::tcp_stream& link = beast::get_lowest_layer(*socket);
        link.expires_after(HANDSHAKE_TIMEOUT);
        co_await link.async_connect(endpoints, use_awaitable);
        // Small messages go out at once instead of waiting to be merged with later ones.
        link.socket().set_option(tcp::no_delay(true));
        if constexpr (SECURE) {
            // The server name extension of TLS carries host names only, not literal addresses.
            if (!IsIpAddress(address.host)) {
                SSL_set_tlsext_host_name(socket->next_layer().native_handle(), address.host.c_str());
            }
            co_await socket->next_layer().async_handshake(ssl::stream_base::client, use_awaitable);
        }
        // The deadline set above spans connecting and the TLS handshake. Left in place, it would
        // cut off a working connection; the WebSocket stream keeps its own timers from here on.
        link.expires_never();
    }

    asio::awaitable<void> Upgrade() {
        auto timeouts = beast::websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = HANDSHAKE_TIMEOUT;
        socket->set_option(timeouts);
        socket->binary(true);
        socket->auto_fragment(false);
        // Runs only while a read is in progress, so echoes arrive during Receive. The session owns
        // the socket, so the bare pointer can't outlive it.
        socket->control_callback([this](beast::websocket::frame_type type, beast::string_view) {
            if (type == beast::websocket::frame_type::pong) {
                sink({.kind = Notice::Kind::Echo});
            }
        });
        co_await socket->async_handshake(address.authority, address.target, use_awaitable);
    }

    /// Ends only by throwing.
    asio::awaitable<void> Receive() {
        for (;;) {
            Notice notice{.kind = Notice::Kind::Message};
            auto buffer = asio::dynamic_buffer(notice.message);
            co_await socket->async_read(buffer, use_awaitable);
            // Text messages are read to their end, then dropped.
            if (socket->got_binary()) {
                sink(std::move(notice));
            }
        }
    }

    void Enqueue(Outgoing outgoing) {
        asio::post(context, [self = this->shared_from_this(), outgoing = std::move(outgoing)]() mutable {
            if (self->released) {
                return;
            }
            self->outbox.push_back(std::move(outgoing));
            // A size of 1 means that no Drain is running. After a failed write the entry stays in
            // the queue, so no further Drain starts on the broken stream.
            if (self->outbox.size() == 1) {
                asio::co_spawn(self->context, self->Drain(self), asio::detached);
            }
        });
    }

    /// The stream allows one write at a time; the entry being written stays at the front.
    asio::awaitable<void> Drain(std::shared_ptr<Session>) {
        try {
            while (!outbox.empty()) {
                // The reference stays valid while the write is suspended, because adding to the
                // end of a deque doesn't move its elements.
                co_await Write(outbox.front());
                outbox.pop_front();
            }
        } catch (const boost::system::system_error&) {  // NOLINT(bugprone-empty-catch)
            // The pending read still delivers what has arrived, then meets the same failure.
        }
    }

    asio::awaitable<void> Write(const Outgoing& outgoing) {
        if (outgoing.step == Step::Message) {
            co_await socket->async_write(asio::buffer(outgoing.message), use_awaitable);
        } else if (outgoing.step == Step::Probe) {
            const beast::websocket::ping_data nothing;
            co_await socket->async_ping(nothing, use_awaitable);
        } else {
            // Set before the handshake starts, since the pending read may fail before the close
            // completes and Run must already know why.
            closing = true;
            co_await socket->async_close(beast::websocket::close_code::normal, use_awaitable);
        }
    }

    // Can run twice, from Abort and again at the end of Run; closing a closed socket does nothing.
    void Release() {
        released = true;
        if (socket) {
            beast::get_lowest_layer(*socket).close();
        }
    }

    asio::io_context& context = NetworkThread::Context();
    const Address address;
    const std::string extraRoots;
    const Sink sink;
    std::optional<ssl::context> tls;
    // Empty until the lookup is done, hence the check in Release.
    std::optional<beast::websocket::stream<Stream, /*deflateSupported=*/false>> socket;
    std::deque<Outgoing> outbox;
    bool closing = false;
    bool released = false;
};

template <class Stream>
std::shared_ptr<Connection> StartSession(Address address, std::string extraRoots, Connection::Sink sink) {
    const auto session =
        std::make_shared<Session<Stream>>(std::move(address), std::move(extraRoots), std::move(sink));
    session->Start();
    return session;
}

}  // namespace

std::shared_ptr<Connection> Connection::Open(Address address, std::string extraRoots, Sink sink) {
    // Both instances have the same signature, so the run-time choice is made once here, and within
    // Session it is settled at compile time.
    const auto start = address.secure ? StartSession<SecureStream> : StartSession<beast::tcp_stream>;
    return start(std::move(address), std::move(extraRoots), std::move(sink));
}

}  // namespace qf::websocket
