// The packet client and its pump, against a real peer on loopback.
#include "net/client/web_socket_packet_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/pending_io.h"
#include "engine/scene/world.h"
#include "net/client/game_network.h"
#include "net/client/network_helper.h"
#include "tests/net/support/log_lines.h"
#include "tests/net/support/scripted_peer.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Vusk::WebSocketPacketClient;
using Line = ScriptedPeer::Line;

// Bounds a wait for something that never comes; a passing test stops waiting as soon as it has
// heard enough.
constexpr std::chrono::seconds PATIENCE{60};

struct Listener : Vusk::PacketClientListener {
    void OnConnectionError() override { heard.push_back("error"); }
    void OnConnectionEstablished() override { heard.push_back("established"); }
    void OnConnectionLost() override { heard.push_back("lost"); }

    void OnPacketReceived(Vusk::PacketReader& reader) override {
        // Reading the id first leaves just the payload to be counted as remaining.
        const uint32_t id = reader.ReadUint16();
        heard.push_back(fmt::format("{} with {}", id, reader.GetRemaining()));
    }

    std::vector<std::string> heard;
};

Vusk::PacketWriter PacketWithPayload(size_t size) {
    Vusk::PacketWriter writer;
    // These two bytes of id come on top of the given size.
    writer.WriteUint16(200);
    writer.WriteData(Bytes(size));
    return writer;
}

void Echo(Line& line) {
    // Ends when Receive() has no more messages to give.
    while (const auto message = line.Receive()) {
        line.Send(*message);
    }
}

class PacketClientTest : public testing::Test, public Lifetime {
protected:
    PacketClientTest() { Time::UseClock(std::make_shared<ManualClock>()); }

    // The caller must hold on to the result, as dropping it destroys the client. The listener is
    // handed over as a weak pointer and lives in the fixture.
    std::shared_ptr<WebSocketPacketClient> Connect(const std::string& url) {
        const auto client = std::make_shared<WebSocketPacketClient>(url);
        client->SetListener(listener);
        client->Connect();
        return client;
    }

    void StepUntilHeard(size_t count) {
        // Real time, because the fixture has put a manual clock in place of the engine's. Running
        // out of patience is not reported here, so the caller's check of heard has to catch it.
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (heard.size() < count && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::yield();
        }
    }

    World world;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    // Refers into the listener and so must be declared after it.
    std::vector<std::string>& heard = listener->heard;
};

TEST_F(PacketClientTest, RefusesAddressesThatAreNoWebSocketUrl) {
    EXPECT_THAT([this] { Connect(""); }, ThrowsMessage<std::invalid_argument>("Invalid Url : "));
    EXPECT_THAT([this] { Connect("https://a"); },
                ThrowsMessage<std::invalid_argument>("Unsupported protocol: https://a"));
}

TEST_F(PacketClientTest, SendsUpToTheLimitWhileOpenAndReportsItsOwnCloseAsALoss) {
    const ScriptedPeer peer(Echo);
    const auto client = Connect(peer.Url());
    // A second Connect() during the first is a mistake of the caller and throws, as does sending
    // before the connection is open. Close() at this point has no effect: the connection is still
    // established.
    EXPECT_THROW(client->Connect(), std::logic_error);
    EXPECT_THROW(client->Send(PacketWithPayload(0)), std::logic_error);
    client->Close();
    StepUntilHeard(1);

    // A frame is two bytes of length, two of id and the payload: 8188 + 4 = 8192 is the most that
    // may be sent, and one byte more is refused without harming the connection.
    EXPECT_THROW(client->Send(PacketWithPayload(8189)), std::invalid_argument);
    client->Send(PacketWithPayload(8188));
    client->Send(PacketWithPayload(0));
    StepUntilHeard(3);
    client->Close();
    StepUntilHeard(4);
    EXPECT_THAT(heard, ElementsAre("established", "200 with 8188", "200 with 0", "lost"));
}

TEST_F(PacketClientTest, DeliversEverythingThatArrivedBeforeALossHoweverLarge) {
    const ScriptedPeer peer([](Line& line) {
        // The frame's length field counts the payload without the id, so FFFF calls for 65535
        // bytes after the four of the header. That is far above the limit for sending, which does
        // not apply to receiving.
        Bytes largest = FromHex("FFFF E803");
        largest.resize(4 + UINT16_MAX);
        line.Send(largest);
        line.Send(FromHex("0000 C900"));
    });
    const auto client = Connect(peer.Url());
    StepUntilHeard(4);
    EXPECT_THAT(heard, ElementsAre("established", "1000 with 65535", "201 with 0", "lost"));
}

TEST_F(PacketClientTest, ABadFrameClosesTheConnectionButGoodOnesBehindItStillArrive) {
    WebSocket::CountAnswersAsPendingIo();
    LogLines errors(LogType::Error);
    const ScriptedPeer peer([](Line& line) {
        // Holds the frames back until the client has sent something, by which time the test has
        // heard that the connection is established.
        line.Receive();
        // The length says no payload, but four more bytes follow in the same message, so the sizes
        // disagree and the frame is rejected.
        line.Send(FromHex("0000 C800 0000 C800"));
        line.Send(FromHex("0000 C900"));
        // Keeps the peer's side open, so that it is the client that ends the connection.
        line.Receive();
    });
    const auto client = Connect(peer.Url());
    StepUntilHeard(1);
    client->Send(PacketWithPayload(0));
    // Waits without stepping the world, so the answer comes in before the test lets any of it be
    // handled.
    while (PendingIo::Any()) {
        std::this_thread::yield();
    }
    StepUntilHeard(3);
    EXPECT_THAT(heard, ElementsAre("established", "201 with 0", "lost"));
    EXPECT_THAT(errors.Take(), ElementsAre("WebSoket PacketBreaker Error size != Buffet Size"));
}

TEST_F(PacketClientTest, AFailedConnectIsAnErrorAndMayBeRepeated) {
    // Relies on nothing listening on this port. After the failure the same client may connect
    // again, which it may not do while an attempt is under way.
    const auto client = Connect("ws://127.0.0.1:1");
    StepUntilHeard(1);
    client->Connect();
    StepUntilHeard(2);
    EXPECT_THAT(heard, ElementsAre("error", "error"));
}

TEST_F(PacketClientTest, OneDestroyedWhileConnectingReleasesItsSocketAndReportsNothing) {
    {
        // The peer ends only when the socket has gone.
        const ScriptedPeer peer(Echo);
        // The returned client is not kept and so is destroyed at once, in the middle of
        // connecting.
        Connect(peer.Url());
    }
    // Gives an event left over from the destroyed client the chance to show itself.
    world.Step();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(PendingIo::Any());
}

TEST_F(PacketClientTest, TheLoginServerForwardsToASecureFrontend) {
    // Must outlive the peer that is given a pointer to it, and has to be trusted before the client
    // connects.
    const TestCertificate certificate("localhost");
    certificate.Trust();
    const ScriptedPeer frontend(
        [](Line& line) {
            // Seven bytes of payload follow the id: one for the first field, four for the number 5
            // and two for the text "t" with its length.
            EXPECT_EQ(line.Receive(), FromHex("0700 6400 01 05000000 0174"));
            line.Send(FromHex("0000 4C04"));
            // Keeps the line open until the client goes, so no loss interferes with the reply.
            line.Receive();
        },
        &certificate);
    const ScriptedPeer login([](Line& line) {
        EXPECT_EQ(line.Receive(), FromHex("0100 0100 01"));
        line.Send(FromHex("0800 6400 0168 05000000 0174"));
        line.Close();
    });

    // Declared after the peers and so destroyed before them, which closes the socket that the
    // frontend's last Receive() waits on.
    GameNetwork network(Node::Create("Game")->AddComponent<Component>(), {});
    network.GetReceiver().OnForwardToFrontend.Add(this,
                                                  [&](const std::string&, const wire::AccessToken& token) {
                                                      // The host in the reply is ignored, since the peer's
                                                      // address is known only once it runs; the token is
                                                      // passed on as received.
                                                      network.ConnectToFrontend({frontend.Url()}, token);
                                                  });
    network.GetReceiver().OnEnterSceneGame.Add(this, [this] { heard.push_back("lobby"); });
    // The new user is requested from the result callback because sending has to wait until the
    // connection is open.
    network.ConnectToLogin({login.Url()},
                           [](bool) { NetworkHelper::SendNewUser(GameNetwork::PROTOCOL_VERSION); });
    StepUntilHeard(1);
    EXPECT_THAT(heard, ElementsAre("lobby"));
}

}  // namespace
}  // namespace qf::test
