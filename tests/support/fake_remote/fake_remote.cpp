/*
 * Accepts loopback connections on one listener thread and answers one request on each in a thread
 * of its own, over plain TCP or TLS. A request is read in Exchange and passed to Record, which
 * stores it and picks the scripted reply. The test's thread and the connection threads share the
 * routes, so these are touched only under the mutex. Destruction stops the listener, which hangs
 * up on every client and joins the connection threads.
 */
#include "tests/support/fake_remote/fake_remote.h"

#include <fmt/format.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace qf {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

struct FakeRemote::Server {
    struct Route {
        // A path that was never scripted gets its entry on first use, and answers 404 through this
        // default.
        Reply standing{.status = 404};
        std::deque<Reply> once;
        std::vector<Request> requests;
    };

    void Start() {
        listener = std::jthread([this](std::stop_token stop) {
            std::vector<std::jthread> connections;
            // The stop is checked after each accept, so the connection that Stop makes is accepted
            // but not served.
            for (tcp::socket socket = acceptor.accept(); !stop.stop_requested(); socket = acceptor.accept()) {
                auto shared = sockets.emplace_back(std::make_shared<tcp::socket>(std::move(socket)));
                connections.emplace_back([this, shared] { Serve(*shared); });
            }
            // The connection threads are joined when the vector above goes out of scope. One that
            // is still waiting in a read would block that join, so the sockets are shut down
            // first.
            for (const auto& socket : sockets) {
                HangUp(*socket);
            }
        });
    }

    void Stop() {
        // The request must come before the connection: the other way round, the listener could
        // serve the wake-up as a client and block in accept again.
        listener.request_stop();
        tcp::socket wakeUp(context);
        wakeUp.connect(endpoint);
        listener.join();
    }

    // Shuts down without closing, which ends a read blocked in another thread and leaves the
    // descriptor valid until the socket object goes.
    static void HangUp(tcp::socket& socket) { ::shutdown(socket.native_handle(), SHUT_RDWR); }

    void Serve(tcp::socket& socket) {
        try {
            if (tls) {
                asio::ssl::stream<tcp::socket&> stream(socket, *tls);
                stream.handshake(asio::ssl::stream_base::server);
                Exchange(stream);
            } else {
                Exchange(socket);
            }
        } catch (const boost::system::system_error&) {
            // Clients hang up on purpose in these tests.
        }
        // The list of sockets still holds this one open, so the client would not see the end of
        // the connection without this.
        HangUp(socket);
    }

    void Exchange(auto& stream) {
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(stream, buffer, request);
        const Reply reply = Record({std::string(request.method_string()), std::string(request.target()),
                                    std::string(request[http::field::content_type]), request.body()});
        if (reply.delivery == Reply::Delivery::Never) {
            // Holds the connection open without an answer until the client hangs up or the server
            // stops, either of which ends this read with an error.
            http::read(stream, buffer, request);
            return;
        }
        // The header still states the full length: a body of 10 bytes cut midway is announced as
        // 10 and sent as 5.
        const size_t sent =
            reply.delivery == Reply::Delivery::Whole ? reply.body.size() : reply.body.size() / 2;
        const std::string text = fmt::format(
            "HTTP/1.1 {} Scripted\r\nConnection: close\r\nLocation: {}\r\nContent-Length: {}\r\n\r\n{}",
            reply.status, reply.location, reply.body.size(), reply.body.substr(0, sent));
        asio::write(stream, asio::buffer(text));
    }

    Reply Record(const Request& request) {
        const std::scoped_lock lock(mutex);
        // The query is cut off for the lookup but kept in the record, so "/a?x=1" counts as "/a".
        // Paths given to Answer, AnswerOnce and Requests therefore go without a query.
        Route& route = routes[request.target.substr(0, request.target.find('?'))];
        route.requests.push_back(request);
        if (route.once.empty()) {
            return route.standing;
        }
        Reply reply = std::move(route.once.front());
        route.once.pop_front();
        return reply;
    }

    asio::io_context context;
    tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    const tcp::endpoint endpoint = acceptor.local_endpoint();
    std::optional<asio::ssl::context> tls;
    std::vector<std::shared_ptr<tcp::socket>> sockets;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    // Last, so that it is destroyed, and joined, before the members its threads use.
    std::jthread listener;
};

FakeRemote::FakeRemote() : server(std::make_unique<Server>()) {
    server->Start();
}

FakeRemote::FakeRemote(const std::filesystem::path& identity) : server(std::make_unique<Server>()) {
    // The context must be complete before Start, since connection threads read it without a lock.
    server->tls.emplace(asio::ssl::context::tls_server);
    server->tls->use_certificate_chain_file(identity);
    server->tls->use_private_key_file(identity, asio::ssl::context::pem);
    server->Start();
}

FakeRemote::~FakeRemote() {
    server->Stop();
}

std::string FakeRemote::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", server->tls ? "https" : "http", server->endpoint.port(), path);
}

void FakeRemote::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(server->mutex);
    server->routes[path].standing = std::move(reply);
}

void FakeRemote::AnswerOnce(const std::string& path, Reply reply) {
    const std::scoped_lock lock(server->mutex);
    server->routes[path].once.push_back(std::move(reply));
}

std::vector<FakeRemote::Request> FakeRemote::Requests(const std::string& path) const {
    const std::scoped_lock lock(server->mutex);
    return server->routes[path].requests;
}

}  // namespace qf
