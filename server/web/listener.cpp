#include "server/web/listener.h"

#include <fmt/format.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <thread>
#include <utility>

namespace qf::server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;

struct Listener::State {
    void Bind(uint16_t port) {
        const auto loopback = asio::ip::address_v4::loopback();
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        boost::system::error_code taken;
        acceptor.bind({loopback, port}, taken);
        if (taken) {
            acceptor.bind({loopback, 0});
        }
        acceptor.listen();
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
        asio::ssl::stream<tcp::socket&> stream(socket, *tls);
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        co_await AnswerRequests(stream);
    }

    template <class Stream>
    asio::awaitable<void> AnswerRequests(Stream& stream) {
        boost::beast::flat_buffer buffer;
        for (bool keepAlive = true; keepAlive;) {
            http::request<http::string_body> request;
            co_await http::async_read(stream, buffer, request, use_awaitable);
            keepAlive = request.keep_alive();
            http::response<http::string_body> response = Answer(request);
            co_await http::async_write(stream, response, use_awaitable);
        }
    }

    http::response<http::string_body> Answer(const http::request<http::string_body>& request) const {
        const std::string target(request.target());
        WebReply reply = routes.Answer({.method = std::string(request.method_string()),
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
    Routes routes;
    std::optional<asio::ssl::context> tls;
    asio::io_context context;
    tcp::acceptor acceptor{context};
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
    state->origin = fmt::format("{}://127.0.0.1:{}", state->tls ? "https" : "http",
                                state->acceptor.local_endpoint().port());
}

Listener::~Listener() {
    state->context.stop();
}

const std::string& Listener::Origin() const {
    return state->origin;
}

void Listener::Serve(Routes routes) {
    state->routes = std::move(routes);
    asio::co_spawn(state->context, state->Accept(), asio::detached);
    state->thread = std::jthread([&context = state->context] { context.run(); });
}

}  // namespace qf::server
