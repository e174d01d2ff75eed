/*
 * Drives a WebSocket against a scripted peer and compares the log of its callbacks, heard, with
 * the exact sequence expected. A test opens the socket, collects events through DispatchEvents,
 * then checks the log and the state. Most tests go through Settle, which first waits until no work
 * is pending; the one where the peer cuts the line polls instead. Plain and TLS connections share
 * the same exchange, so they must behave alike from open to close.
 */
#include "engine/websocket/web_socket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/base/pending_io.h"
#include "engine/base/run_state.h"
#include "engine/websocket/address.h"
#include "tests/net/support/scripted_peer.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using websocket::Address;

// Two answers for each message make a lost, doubled or reordered one visible. The loop ends when
// Receive returns no message.
void EchoTwice(ScriptedPeer::Line& line) {
    while (const auto message = line.Receive()) {
        line.Send(*message);
        line.Send(*message);
    }
}

class WebSocketTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the socket and the log still exist while
    // EndRun works.
    ~WebSocketTest() override { EndRun(); }

    void Open(const std::string& url) {
        // Some tests open several sockets; events left over from an earlier one would break the
        // exact comparison.
        heard.clear();
        // Emplacing destroys the earlier socket before it builds the next one.
        socket.emplace(url,
                       WebSocket::Handlers{
                           .OnOpen = [this] { heard.push_back("open"); },
                           .OnMessage = [this](const Bytes& message) { heard.push_back(ToHex(message)); },
                           .OnError = [this](const std::string& text) { heard.push_back("error: " + text); },
                       });
        Settle();
    }

    // Waits without a time limit, then dispatches once, so the log then holds what had arrived by
    // the end of the wait.
    void Settle() {
        while (PendingIo::Any()) {
            std::this_thread::yield();
        }
        socket->DispatchEvents();
    }

    // A null certificate means a plain connection. The socket outlives the peer made here: the
    // next Open or the end of the test destroys it.
    void ExpectAnExchange(const TestCertificate* certificate) {
        // Settle waits for pending work only. Unless the answers count as such, it could return
        // before the echoes are in.
        WebSocket::CountAnswersAsPendingIo();
        const ScriptedPeer peer(EchoTwice, certificate);
        Open(peer.Url());
        socket->Send({1, 2});
        socket->Send({3});
        Settle();
        EXPECT_THAT(heard, ElementsAre("open", "01 02", "01 02", "03", "03"));

        heard.clear();
        socket->Close();
        // Close only starts the goodbye; the state reaches Closed in the Settle that follows, and
        // an orderly close logs nothing.
        EXPECT_EQ(socket->GetState(), WebSocket::State::Closing);
        Settle();
        EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
        EXPECT_THAT(heard, ElementsAre());
    }

    // The peer's script fails the test if it ever runs, so a refusal has to come before the
    // connection counts as open.
    void ExpectARefusal(const TestCertificate& certificate) {
        const ScriptedPeer peer([](auto&) { ADD_FAILURE() << "the connection opened"; }, &certificate);
        Open(peer.Url());
        EXPECT_THAT(heard, ElementsAre(HasSubstr("certificate verify failed")));
        EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
    }

    std::optional<WebSocket> socket;
    std::vector<std::string> heard;
};

TEST_F(WebSocketTest, ExchangesMessagesInThePlain) {
    ExpectAnExchange(nullptr);
}

TEST_F(WebSocketTest, ExchangesMessagesOverTls) {
    const TestCertificate certificate("localhost");
    certificate.Trust();
    ExpectAnExchange(&certificate);
}

TEST_F(WebSocketTest, RefusesAnUntrustedCertificate) {
    ExpectARefusal(TestCertificate("localhost"));
}

TEST_F(WebSocketTest, TrustsAnExtraRootBesidesTheSystemsUntilItIsTakenBack) {
    {
        const TestCertificate extra("localhost");
        WebSocket::TrustExtraRoot(extra.File());
        ExpectAnExchange(&extra);
        // The same certificate passes before this call and is refused after it, so the extra root
        // alone made the difference.
        WebSocket::TrustExtraRoot("");
        ExpectARefusal(extra);
    }

    const TestCertificate unrelated("elsewhere.example");
    // With an unrelated extra root in place, a certificate trusted by the system must still pass:
    // the extra root adds to the system's and does not replace them.
    WebSocket::TrustExtraRoot(unrelated.File());
    const TestCertificate system("localhost");
    system.Trust();
    ExpectAnExchange(&system);

    EXPECT_ANY_THROW(WebSocket::TrustExtraRoot(unrelated.File().string() + ".missing"));
}

TEST_F(WebSocketTest, RefusesATrustedCertificateOfAnotherHost) {
    const TestCertificate certificate("elsewhere.example");
    certificate.Trust();
    ExpectARefusal(certificate);
}

TEST_F(WebSocketTest, ReportsAnAddressThatLeadsNowhere) {
    // The first address is well formed but nothing should answer there; the others fail as text.
    // Both kinds are reported through OnError, not thrown.
    for (const char* url : {"ws://127.0.0.1:1", "ws://", "ws://a b/", "ws://host:port"}) {
        Open(url);
        EXPECT_THAT(heard, ElementsAre(StartsWith("error: "))) << url;
        EXPECT_EQ(socket->GetState(), WebSocket::State::Closed) << url;
    }
}

TEST_F(WebSocketTest, APeerThatCutsTheLineWithoutAGoodbyeIsOneErrorThenClosed) {
    const ScriptedPeer peer([](ScriptedPeer::Line& line) { line.Send({5}); });
    Open(peer.Url());
    // The cut comes in the peer's own time, so this polls, for at least ten seconds (10000 times 1
    // ms) before it gives up.
    for (int polls = 0; socket->GetState() != WebSocket::State::Closed && polls < 10000; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        socket->DispatchEvents();
    }
    // One more round after Closed would bring out a second error if there were one.
    socket->DispatchEvents();
    EXPECT_THAT(heard, ElementsAre("open", "05", StartsWith("error: ")));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);

    // Sending or closing on a closed socket is harmless and adds no event: the log stays at three
    // entries.
    socket->Send({6});
    socket->Close();
    socket->DispatchEvents();
    EXPECT_THAT(heard, testing::SizeIs(3));
}

TEST_F(WebSocketTest, WhatWasSentBeforeACloseStillLeavesWhenTheSocketIsDestroyed) {
    // Declared before the peer and so destroyed after it, because the peer's script holds a
    // reference to it.
    std::promise<std::optional<Bytes>> received;
    const ScriptedPeer peer([&](ScriptedPeer::Line& line) { received.set_value(line.Receive()); });
    Open(peer.Url());
    socket->Send({7});
    socket->Close();
    socket.reset();
    // Destroying the socket has to finish its outstanding work, not leave it running behind.
    EXPECT_FALSE(PendingIo::Any());
    // A socket that never reached the peer fails here rather than leaving the test waiting for ever.
    std::future<std::optional<Bytes>> arrived = received.get_future();
    ASSERT_EQ(arrived.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(arrived.get(), Bytes{7});
}

// The port defaults to 80, or 443 for wss. An IPv6 host loses its brackets in the second field but
// keeps them, with the explicit port, in the fourth.
TEST(WebSocketAddress, SplitsAUrl) {
    EXPECT_EQ(Address::Parse("ws://front.example"),
              (Address{false, "front.example", "80", "front.example", "/"}));
    EXPECT_EQ(Address::Parse("wss://a.example/b?c=1"),
              (Address{true, "a.example", "443", "a.example", "/b?c=1"}));
    EXPECT_EQ(Address::Parse("ws://[::1]:9/x"), (Address{false, "::1", "9", "[::1]:9", "/x"}));
}

}  // namespace
}  // namespace qf::test
