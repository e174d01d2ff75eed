#include "server/web/listener.h"

#include <fmt/format.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "net/wire/frame.h"

namespace qf::server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;

namespace {

using HttpRequest = http::request<http::string_body>;

/// A WebSocket whose queued messages are all written before its next message is read.
template <class Stream>
class OpenSocket : public std::enable_shared_from_this<OpenSocket<Stream>> {
public:
    explicit OpenSocket(Stream transport) : stream(std::move(transport)), written(stream.get_executor()) {
        stream.binary(true);
        stream.auto_fragment(false);
        stream.read_message_max(wire::MAX_FRAME_SIZE);
    }

    asio::awaitable<void> Converse(const HttpRequest& upgrade, const SocketOpener& open) {
        co_await stream.async_accept(upgrade, use_awaitable);
        const auto reader = open([this](std::vector<uint8_t> message) { Queue(std::move(message)); });
        for (boost::beast::flat_buffer buffer;; buffer.clear()) {
            co_await stream.async_read(buffer, use_awaitable);
            reader->Receive({static_cast<const uint8_t*>(buffer.data().data()), buffer.size()});
            while (!outbox.empty()) {
                boost::system::error_code cancelled;
                written.expires_at(asio::steady_timer::time_point::max());
                co_await written.async_wait(asio::redirect_error(use_awaitable, cancelled));
            }
        }
    }

    tcp::socket::lowest_layer_type& Socket() { return stream.next_layer().lowest_layer(); }

private:
    void Queue(std::vector<uint8_t> message) {
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) {
            WriteNext();
        }
    }

    void WriteNext() {
        if (outbox.empty()) {
            written.cancel();
            return;
        }
        // After a failed write the others fail too, and so does the read that ends the connection.
        stream.async_write(asio::buffer(outbox.front()),
                           [self = this->shared_from_this()](boost::system::error_code, size_t) {
                               self->outbox.pop_front();
                               self->WriteNext();
                           });
    }

    websocket::stream<Stream> stream;
    std::deque<std::vector<uint8_t>> outbox;
    asio::steady_timer written;
};

}  // namespace

struct Listener::State {
    void Bind(uint16_t wanted) {
        const auto loopback = asio::ip::address_v4::loopback();
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        boost::system::error_code taken;
        static_cast<void>(acceptor.bind({loopback, wanted}, taken));
        if (taken) {
            acceptor.bind({loopback, 0});
        }
        acceptor.listen();
        port = acceptor.local_endpoint().port();
    }

    asio::awaitable<void> Accept() {
        while (true) {
            boost::system::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (!error) {
                // A hang-up or a malformed request throws, which ends that one connection.
                asio::co_spawn(context, Converse(std::move(socket)), asio::detached);
            }
        }
    }

    asio::awaitable<void> Converse(tcp::socket socket) {
        socket.set_option(tcp::no_delay(true));
        if (!tls) {
            co_await AnswerRequests(socket);
            co_return;
        }
        asio::ssl::stream<tcp::socket> stream(std::move(socket), *tls);
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        co_await AnswerRequests(stream);
    }

    template <class Stream>
    asio::awaitable<void> AnswerRequests(Stream& stream) {
        boost::beast::flat_buffer buffer;
        for (bool keepAlive = true; keepAlive;) {
            HttpRequest request;
            co_await http::async_read(stream, buffer, request, use_awaitable);
            if (websocket::is_upgrade(request)) {
                const auto open = std::make_shared<OpenSocket<Stream>>(std::move(stream));
                std::erase_if(sockets, [](const auto& socket) { return socket.expired(); });
                sockets.push_back(std::shared_ptr<tcp::socket::lowest_layer_type>(open, &open->Socket()));
                co_await open->Converse(request, openSocket);
                co_return;
            }
            keepAlive = request.keep_alive();
            http::response<http::string_body> response = Answer(request);
            co_await http::async_write(stream, response, use_awaitable);
        }
    }

    http::response<http::string_body> Answer(const HttpRequest& request) const {
        const std::string target(request.target());
        WebReply reply = routes->Answer({.method = std::string(request.method_string()),
                                         .path = target.substr(0, target.find('?')),
                                         .body = request.body()});
        http::response<http::string_body> response(static_cast<http::status>(reply.status),
                                                   request.version());
        response.set(http::field::content_type, reply.contentType);
        response.keep_alive(request.keep_alive());
        response.body() = std::move(reply.body);
        response.prepare_payload();
        return response;
    }

    // Open connections end with `context`, so what they use is declared before it.
    std::optional<Routes> routes;
    SocketOpener openSocket;
    std::vector<std::weak_ptr<tcp::socket::lowest_layer_type>> sockets;
    std::optional<asio::ssl::context> tls;
    asio::io_context context;
    tcp::acceptor acceptor{context};
    uint16_t port = 0;
    std::string origin;
    std::jthread thread;
};

Listener::Listener(uint16_t port, const std::filesystem::path& identity) : state(std::make_unique<State>()) {
    if (!identity.empty()) {
        state->tls.emplace(asio::ssl::context::tls_server);
        state->tls->use_certificate_chain_file(identity);
        state->tls->use_private_key_file(identity, asio::ssl::context::pem);
    }
    state->Bind(port);
    state->origin = fmt::format("{}://127.0.0.1:{}", state->tls ? "https" : "http", state->port);
}

Listener::~Listener() {
    state->context.stop();
}

const std::string& Listener::Origin() const {
    return state->origin;
}

uint16_t Listener::Port() const {
    return state->port;
}

void Listener::Run(const std::function<void()>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    asio::post(state->context, [task] { (*task)(); });
    done.get();
}

void Listener::DropSockets() {
    Run([this] {
        for (const auto& entry : state->sockets) {
            if (const auto socket = entry.lock()) {
                boost::system::error_code ignored;
                static_cast<void>(socket->close(ignored));
            }
        }
    });
}

void Listener::Serve(Routes routes, SocketOpener openSocket) {
    state->routes.emplace(std::move(routes));
    state->openSocket = std::move(openSocket);
    asio::co_spawn(state->context, state->Accept(), asio::detached);
    state->thread = std::jthread([&context = state->context] { context.run(); });
}

}  // namespace qf::server
