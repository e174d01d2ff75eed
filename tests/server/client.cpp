/*
 * Talks to the local server over blocking sockets: single HTTP requests through Fetch, and game
 * messages over a WebSocket held by Client. Each question is followed by a ping, and frames are
 * collected until the pong arrives, so a caller gets the replies without knowing how many to
 * expect.
 */
#include "tests/server/client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace qf::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

namespace {

tcp::socket Connect(asio::io_context& context, const std::string& origin) {
    tcp::socket socket(context);
    const auto port = static_cast<uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
    socket.connect({asio::ip::address_v4::loopback(), port});
    // Sends small frames at once instead of holding them back to be joined.
    socket.set_option(tcp::no_delay(true));
    return socket;
}

}  // namespace

Fetched Fetch(const std::string& origin, const std::string& target, const std::string& body) {
    constexpr unsigned HTTP_1_1 = 11;
    asio::io_context context;
    tcp::socket socket = Connect(context, origin);
    beast::http::request<beast::http::string_body> request(
        body.empty() ? beast::http::verb::get : beast::http::verb::post, target, HTTP_1_1, body);
    // Sets the Content-Length that goes with the body.
    request.prepare_payload();
    beast::http::write(socket, request);

    beast::flat_buffer buffer;
    beast::http::response<beast::http::string_body> response;
    beast::http::read(socket, buffer, response);
    return {response.result_int(), response.body(), Json::Parse(response.body())};
}

struct Client::Socket {
    explicit Socket(const std::string& origin) : stream(Connect(context, origin)) {}

    // Must stay above the stream, which is built from it and has to be destroyed first.
    asio::io_context context;
    beast::websocket::stream<tcp::socket> stream;
};

Client::Client(const std::string& origin) : socket(std::make_unique<Socket>(origin)) {
    socket->stream.binary(true);
    socket->stream.handshake("localhost", "/");
}

// Defined here because Socket is an incomplete type in the header.
Client::~Client() = default;

Replies Client::AskRaw(const std::vector<uint8_t>& message) {
    socket->stream.write(asio::buffer(message));
    return Poll();
}

Replies Client::Poll() {
    // This relies on answers coming in order: whatever arrives before the pong belongs to earlier
    // messages.
    socket->stream.write(asio::buffer(FrameOf(request::Ping{})));
    Replies replies;
    while (true) {
        beast::flat_buffer buffer;
        socket->stream.read(buffer);
        Vusk::PacketReader reader(
            wire::OpenFrame({static_cast<const uint8_t*>(buffer.data().data()), buffer.size()}).value());
        const uint32_t id = reader.ReadUint16();
        if (id == reply::Pong::KIND.id) {
            return replies;
        }
        const std::span<const uint8_t> payload = reader.ReadData(reader.GetRemaining());
        replies.ids.push_back(id);
        // Copied, because the payload is a view into a buffer that lasts for one turn of the loop.
        replies.payloads.emplace_back(payload.begin(), payload.end());
    }
}

}  // namespace qf::server
