/*
 * Starts a LocalServer with a TLS identity and reaches it over one certificate in three ways:
 * HTTPS posts, a bare WebSocket over TLS, and the game's own WebSocket class. The id and password
 * from the guest creation go into the login, and the login's reply supplies the host and token
 * that the later steps use. A fetch made without the certificate has to throw. Deployment::Use
 * comes before the game's socket is made, so that its connection can find the extra root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/run_state.h"
#include "engine/websocket/web_socket.h"
#include "server/local_server.h"
#include "tests/net/support/test_certificate.h"
#include "tests/server/client.h"
#include "tests/support/game_data/game_data.h"

namespace qf::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

/// A client that trusts only the server's own certificate and checks that it names the host.
class SecureClient {
public:
    // The stream already exists when this body runs, and OpenSSL copies the verify mode and
    // callback from a context only when a stream is made. They are therefore set on the stream
    // itself. The trusted file can still go into the context, because the stream looks up roots
    // there during the handshake.
    SecureClient(const std::filesystem::path& trusted, uint16_t port) {
        tls.load_verify_file(trusted.string());
        stream.set_verify_mode(asio::ssl::verify_peer);
        stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
        // TCP has to be connected before TLS can start on top of it. Both calls throw on failure,
        // so a certificate that does not verify ends the construction.
        stream.next_layer().connect({asio::ip::address_v4::loopback(), port});
        stream.handshake(asio::ssl::stream_base::client);
    }

    Json Post(const std::string& target, const std::string& body) {
        beast::http::request<beast::http::string_body> request(beast::http::verb::post, target, 11, body);
        request.set(beast::http::field::host, "127.0.0.1");
        // Derives Content-Length from the body, so it has to follow the body being set.
        request.prepare_payload();
        beast::http::write(stream, request);
        beast::flat_buffer buffer;
        beast::http::response<beast::http::string_body> response;
        beast::http::read(stream, buffer, response);
        // A status other than 200 is recorded as a failure, but the body is still parsed and
        // returned.
        EXPECT_EQ(response.result_int(), 200U) << target;
        return Json::Parse(response.body());
    }

    /// The first reply to a request sent on a WebSocket over this connection.
    uint32_t AskOnSocket(const std::vector<uint8_t>& frame) && {
        // The WebSocket only refers to the TLS stream and takes the connection over for good,
        // which is why the method is called on a client that is given up.
        beast::websocket::stream<asio::ssl::stream<tcp::socket>&> socket(stream);
        socket.handshake("127.0.0.1", "/");
        socket.binary(true);
        socket.write(asio::buffer(frame));
        beast::flat_buffer buffer;
        socket.read(buffer);
        const auto* bytes = static_cast<const uint8_t*>(buffer.data().data());
        // The kind of a reply is a little-endian 16-bit number after the first two bytes: 0xE8
        // 0x03 gives 232 + 3 * 256 = 1000.
        return bytes[2] + bytes[3] * 256U;
    }

private:
    // The stream is built from the two members above it and destroyed before them, so this order
    // has to stay.
    asio::io_context context;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::ssl::stream<tcp::socket> stream{context, tls};
};

uint16_t PortOf(const std::string& origin) {
    return static_cast<uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
}

TEST(SecureServer, ServesLoginsAndTheGameOverTlsAndRefusesPlainText) {
    const test::TestCertificate certificate("127.0.0.1");
    LocalServer server({.contentFolder = std::filesystem::path(test::BundledFolder()).parent_path(),
                        .deployment = Deployment::Load("config/deployment.yaml"),
                        .identity = certificate.File(),
                        .tutorial = false});
    EXPECT_THAT(server.Origin(), testing::StartsWith("https://127.0.0.1:"));
    const uint16_t port = PortOf(server.Origin());

    // A new SecureClient is made for this request and for the ones below, so each of them goes
    // through a handshake of its own.
    const Json guest = SecureClient(certificate.File(), port).Post("/api/guest/create", R"({"version": 1})");
    const Json forward = SecureClient(certificate.File(), port)
                             .Post("/api/guest/login", Json(Json::Object{{"version", 1},
                                                                         {"user_id", guest["user_id"]},
                                                                         {"password", guest["password"]},
                                                                         {"force_mute", 255},
                                                                         {"force_lang", 255}})
                                                           .Dump());
    EXPECT_THAT(forward["host"].Text().value_or(""), testing::StartsWith("wss://127.0.0.1:"));
    const wire::AccessToken token{guest["user_id"].Integer<uint32_t>().value(),
                                  forward["token"]["token"].Text().value()};
    EXPECT_EQ(SecureClient(certificate.File(), port).AskOnSocket(FrameOf(request::LoginWithToken{1, token})),
              reply::UserData::KIND.id);

    EXPECT_ANY_THROW(Fetch(server.Origin(), "/api/guest/create", R"({"version": 1})"));

    // The game itself reaches the frontend through the deployment that the server hands out, whose
    // extra root is the server's own certificate.
    Deployment::Use(server.ClientDeployment());
    // The callbacks hold references to these two, so they are declared before the socket and
    // outlive it.
    std::vector<uint32_t> answers;
    std::string error;
    WebSocket socket(
        forward["host"].Text().value(),
        {.OnMessage =
             [&](std::vector<uint8_t> bytes) { answers.push_back(bytes.at(2) + bytes.at(3) * 256U); },
         .OnError = [&](const std::string& text) { error = text; }});
    bool asked = false;
    const auto loggedIn = [&] { return std::ranges::count(answers, reply::UserData::KIND.id) > 0; };
    // Ends at the login's reply, at an error, or after 10000 polls of at least a millisecond each,
    // which is ten seconds or more. The login is sent once, at the first poll that finds the
    // socket open.
    for (int polls = 0; !loggedIn() && error.empty() && polls < 10000; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        socket.DispatchEvents();
        if (!asked && socket.GetState() == WebSocket::State::Open) {
            socket.Send(FrameOf(request::LoginWithToken{1, token}));
            asked = true;
        }
    }
    EXPECT_EQ(error, "");
    EXPECT_THAT(answers, testing::Contains(reply::UserData::KIND.id));
    EndRun();
}

}  // namespace
}  // namespace qf::server
