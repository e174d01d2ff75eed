// The connection manager, the keep-alive and the retries, over a fake transport and on a test clock.
#include "net/client/game_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "net/client/connecting.h"
#include "net/client/network_helper.h"
#include "net/client/packet_client.h"
#include "tests/net/support/hex.h"
#include "tests/net/support/log_lines.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A power of two, so adding frames up is exact and the tests can compare seconds with ==.
constexpr double FRAME = 0.125;
constexpr auto PING = "C8 00";
// The login that Connect's token {5, "t"} leads to: 05 00 00 00 is the 5, and 01 74 is the text
// with its length.
constexpr auto TOKEN_LOGIN = "64 00 01 05 00 00 00 01 74";

// Stands in for the transport: it keeps what is sent, and the test plays the server by raising the
// listener's events. Close() just notes the call, so a test that wants a loss to follow must call
// Lose() itself.
class FakeClient : public Vusk::PacketClient {
public:
    void SetListener(std::weak_ptr<Vusk::PacketClientListener> value) override { listener = value; }
    void Connect() override {}
    void Send(const Vusk::PacketWriter& writer) override { sent.push_back(ToHex(writer.GetContent())); }
    void Close() override { closed = true; }

    void Open() { Tell(&Vusk::PacketClientListener::OnConnectionEstablished); }
    void Refuse() { Tell(&Vusk::PacketClientListener::OnConnectionError); }
    void Lose() { Tell(&Vusk::PacketClientListener::OnConnectionLost); }

    void Receive(const std::string& hex) {
        const Bytes packet = FromHex(hex);
        Vusk::PacketReader reader(packet);
        Tell(&Vusk::PacketClientListener::OnPacketReceived, reader);
    }

    std::vector<std::string> sent;
    bool closed = false;

private:
    void Tell(auto event, auto&... args) {
        // An event for a listener that is gone is dropped, and the lock keeps a living one alive
        // until its handler returns.
        if (const auto target = listener.lock()) {
            (target.get()->*event)(args...);
        }
    }

    std::weak_ptr<Vusk::PacketClientListener> listener;
};

class GameNetworkTest : public testing::Test, public Lifetime {
protected:
    GameNetworkTest() {
        Time::UseClock(clock);
        be = Node::Create("Game")->AddComponent<Component>();
        // Each connection attempt adds a client, so the last one is the current one and their
        // number tells how many attempts there were.
        network.emplace(be, MakeEvents(), [this](const std::string&) {
            return clients.emplace_back(std::make_shared<FakeClient>());
        });
    }

    // Events become words in notes, so a test can check both which were raised and in what order.
    // OnReconnect connects again for real, which is how a retry shows up as a new client.
    GameNetwork::GameEvent MakeEvents() {
        return {
            .OnClearGameState = Note("clear state"),
            .OnShowConnectingDialog = Note("connecting"),
            .OnClearConnectingDialog = Note("done connecting"),
            .OnShowErrorDialog = Note("connection_error"),
            .OnShowCloseDialog = Note("connection_lost"),
            .IsAlreadyLogin = [this] { return storedLogin; },
            .OnReconnect = [this] { Connect(); },
        };
    }

    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    GameNetwork::Result NoteResult() {
        return [this](bool opened) { notes.push_back(opened ? "opened" : "failed"); };
    }

    void Connect(GameNetwork::Result result = {}) {
        network->ConnectToFrontend({"ws://front"}, {5, "t"}, result);
    }
    FakeClient& Client() { return *clients.back(); }

    // Ends with empty records, so what a test finds afterwards comes from its own steps and not
    // from the login.
    void LogIn() {
        Connect();
        Client().Open();
        Client().sent.clear();
        notes.clear();
    }

    void Pass(double seconds) {
        // Time moves in whole frames, the clock before the step, so a timer due at the new time
        // can fire in that same step.
        for (double passed = 0; passed < seconds; passed += FRAME) {
            clock->Advance(FRAME);
            world.Step();
        }
    }

    /// Nothing if none comes within a minute.
    std::optional<double> SecondsToNextTry() {
        // The answer counts frames from this call on, so the shortest possible one is FRAME. It
        // returns on the frame the client appears, leaving that client neither opened nor refused.
        const size_t before = clients.size();
        for (double passed = FRAME; passed < 60; passed += FRAME) {
            Pass(FRAME);
            if (clients.size() > before) {
                return passed;
            }
        }
        return std::nullopt;
    }

    World world;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Handle<Component> be;
    std::vector<std::shared_ptr<FakeClient>> clients;
    std::vector<std::string> notes;
    bool storedLogin = true;
    // Declared last and so destroyed first, while the notes, the clients and the world that its
    // callbacks use still exist.
    std::optional<GameNetwork> network;
};

TEST_F(GameNetworkTest, AFrontendConnectionLogsInWithTheTokenAndOnlyThenCarriesRequests) {
    network->GetGameEvent().OnConnectionEstablished.Add(this, Note("established"));
    // Neither this ping nor the command sent before the connection opens turns up in the client's
    // records: early requests are dropped, not queued.
    NetworkHelper::SendPing();
    Connect(NoteResult());
    NetworkHelper::SendDevCmd(std::string(9000, 'x'));
    EXPECT_FALSE(network->IsConnecting());

    Client().Open();
    NetworkHelper::SendCatEquip(1, 2);
    // IsConnecting() turns true when the connection has opened, not while it is being attempted.
    EXPECT_TRUE(network->IsConnecting());
    EXPECT_THAT(notes, ElementsAre("clear state", "connecting", "opened", "established"));
    EXPECT_THAT(Client().sent, ElementsAre(TOKEN_LOGIN, "6C 07 01 02"));
}

TEST_F(GameNetworkTest, ALoginConnectionIsQuietAndCanBeReplacedFromItsOwnReply) {
    network->GetReceiver().OnForwardToFrontend.Add(
        this, [this](const std::string& host, const wire::AccessToken& token) {
            // This replaces the connection from inside a handler that the old connection's own
            // packet has called.
            network->ConnectToFrontend({host}, token);
        });
    network->ConnectToLogin({"ws://login"}, NoteResult());
    FakeClient& login = Client();
    login.Open();
    // Twice the silence that would end a frontend connection, yet a login connection sends no
    // pings and is not given up.
    Pass(20);
    EXPECT_THAT(login.sent, IsEmpty());

    login.Receive("6400 0168 05000000 0174");
    // The loss of a connection already replaced must not disturb the new one: the notes below show
    // no dialog for it.
    login.Lose();
    Client().Open();
    EXPECT_TRUE(login.closed);
    EXPECT_THAT(Client().sent, ElementsAre(TOKEN_LOGIN));
    EXPECT_THAT(notes, ElementsAre("connecting", "opened", "clear state", "connecting"));
}

TEST_F(GameNetworkTest, ABrokenReplyIsLoggedAndTheConnectionGoesOn) {
    LogLines exceptions(LogType::Exception);
    network->GetReceiver().OnPong.Add(this, Note("pong"));
    LogIn();
    // This reply ends before its fields do. The exception is logged once, and the next packet is
    // handled as usual.
    Client().Receive("B004 01");
    Client().Receive("C900");
    EXPECT_THAT(exceptions.Take(), SizeIs(1));
    EXPECT_THAT(notes, ElementsAre("pong"));
}

TEST_F(GameNetworkTest, AFailedFirstConnectShowsTheErrorAndIsNotRetried) {
    Connect(NoteResult());
    notes.clear();
    Client().Refuse();
    // Retries are for connections that were open once; a first attempt that fails goes straight to
    // the error dialog.
    EXPECT_EQ(SecondsToNextTry(), std::nullopt);
    EXPECT_THAT(notes, ElementsAre("failed", "done connecting", "connection_error"));
}

TEST_F(GameNetworkTest, SilenceBringsPingsFromFiveSecondsAndARetryAtTen) {
    LogIn();
    // The reference stays valid when a retry adds a client, as the list holds pointers and not the
    // clients themselves.
    FakeClient& silent = Client();
    Pass(5 - FRAME);
    EXPECT_THAT(silent.sent, IsEmpty());
    Pass(FRAME);
    EXPECT_THAT(silent.sent, ElementsAre(PING));

    // Silence reaches ten seconds after five more, and the retry follows one frame after the loss.
    // The five pings in all fit one a second from the fifth second to the ninth.
    EXPECT_EQ(SecondsToNextTry(), 5 + FRAME);
    EXPECT_THAT(silent.sent, ElementsAre(PING, PING, PING, PING, PING));
    EXPECT_TRUE(silent.closed);
    // The new attempt is neither opened nor refused, and no further one is started beside it.
    EXPECT_EQ(SecondsToNextTry(), std::nullopt);
}

TEST_F(GameNetworkTest, AnyPacketIsASignOfLifeAndSoIsSwitchingTheKeepAliveBackOn) {
    LogIn();
    // Twenty seconds in all, but never five without a packet, so no ping is due.
    for (int i = 0; i < 5; ++i) {
        Pass(4);
        Client().Receive("0700");
    }
    network->PingPongEnabled(false);
    Pass(30);
    // Switching back on starts the silence count afresh. Had the 30 seconds counted, the
    // connection would be given up here.
    network->PingPongEnabled(true);
    Pass(4);
    EXPECT_THAT(Client().sent, IsEmpty());
    Pass(1);
    EXPECT_THAT(Client().sent, ElementsAre(PING));
}

TEST_F(GameNetworkTest, ALossIsRetriedThreeTimesThenGivenUpOnce) {
    // The second round shows that a new login restores all three tries and the final message.
    for (int series = 0; series < 2; ++series) {
        LogIn();
        Client().Lose();
        // The first try comes on the next frame, the others five and ten seconds after the refusal
        // before them.
        for (const double delay : {FRAME, 5.0, 10.0}) {
            ASSERT_EQ(SecondsToNextTry(), delay);
            EXPECT_THAT(std::exchange(notes, {}), ElementsAre("clear state", "connecting"));
            Client().Refuse();
        }
        EXPECT_EQ(SecondsToNextTry(), std::nullopt);
        EXPECT_THAT(notes, ElementsAre("done connecting", "connection_lost"));
    }
}

TEST_F(GameNetworkTest, ARequestWhileALostConnectionIsBeingFoundIsToldOnceAndEndsTheTries) {
    LogIn();
    Client().Lose();
    SecondsToNextTry();
    Client().Refuse();
    notes.clear();
    // The next try is still pending. The first request gives it up and shows the loss; the second
    // finds that already told and adds nothing.
    NetworkHelper::SendCatEquip(1, 2);
    NetworkHelper::SendCatEquip(1, 2);
    EXPECT_THAT(notes, ElementsAre("done connecting", "connection_lost"));
    EXPECT_EQ(SecondsToNextTry(), std::nullopt);

    LogIn();
    notes.clear();
    NetworkHelper::SendCatEquip(1, 2);
    EXPECT_THAT(notes, IsEmpty()) << "connected again";
    Client().Lose();
    SecondsToNextTry();
    Client().Refuse();
    notes.clear();
    NetworkHelper::SendCatEquip(1, 2);
    EXPECT_THAT(notes, ElementsAre("done connecting", "connection_lost")) << "a later loss is told again";
}

TEST_F(GameNetworkTest, AnOpenedConnectionCancelsThePendingTryAndResetsTheCount) {
    LogIn();
    Client().Lose();
    SecondsToNextTry();
    Client().Refuse();
    // Logs in while the second try is still due in five seconds. The six that follow go past that
    // moment, and a try that still fired would leave its notes.
    LogIn();
    Pass(6);
    EXPECT_THAT(notes, IsEmpty());
    Client().Lose();
    // One frame and not the longer wait of a later try, so the count did start over.
    EXPECT_EQ(SecondsToNextTry(), FRAME);
}

TEST_F(GameNetworkTest, HooksReplaceTheRetryPolicy) {
    // The count starts at 0, so tries 0 to 4 are allowed and wait 1 to 5 seconds; the fifth
    // refusal brings the count to 5 and ends the series.
    network->GetReconnect().SetCheckReconnectAvailable([](float tries) { return tries < 5; });
    network->GetReconnect().SetRetryTime([](float tries) { return tries + 1; });
    LogIn();
    Client().Lose();
    for (const double delay : {1, 2, 3, 4, 5}) {
        ASSERT_EQ(SecondsToNextTry(), delay);
        Client().Refuse();
    }
    EXPECT_EQ(notes.back(), "connection_lost");
}

TEST_F(GameNetworkTest, ALossWithoutAStoredLoginIsFinal) {
    // Without a stored login there is nothing to reconnect with, so the loss is shown at once.
    storedLogin = false;
    LogIn();
    Client().Lose();
    EXPECT_EQ(SecondsToNextTry(), std::nullopt);
    EXPECT_THAT(notes, ElementsAre("done connecting", "connection_lost"));
}

TEST_F(GameNetworkTest, ALogoutOrAnAnnouncedLossPassesInSilenceOnce) {
    // Both calls make the next loss expected, so it brings neither a dialog nor a retry.
    for (const auto announce : {&GameNetwork::Disconnect, &GameNetwork::IgnoreReconnect}) {
        LogIn();
        (*network.*announce)();
        Client().Lose();
        EXPECT_EQ(SecondsToNextTry(), std::nullopt);
        EXPECT_THAT(notes, IsEmpty());
    }
    // The announcement is used up by one loss; the next one is retried as usual.
    LogIn();
    Client().Lose();
    EXPECT_EQ(SecondsToNextTry(), FRAME);
}

TEST_F(GameNetworkTest, DestroyingTheNetworkEndsItsTimers) {
    LogIn();
    // Leaves a retry pending when the network goes. Its owner component lives on, so the network
    // itself has to stop the retry and the keep-alive.
    network->GetReconnect().TryReconnect({});
    network.reset();
    EXPECT_EQ(SecondsToNextTry(), std::nullopt);
    EXPECT_THAT(Client().sent, IsEmpty());
}

TEST_F(GameNetworkTest, AFreshIndicatorLingersBeforeItCloses) {
    // With no indicator present this does nothing.
    Morle::Connecting::CloseDelay();
    Morle::Connecting::Create({be, Note("closed")});
    Morle::Connecting::CloseDelay();
    // After 0.375 seconds the indicator is still up. It reports its end once in all, though both a
    // delayed and a direct close were asked for.
    Pass(3 * FRAME);
    EXPECT_THAT(notes, IsEmpty());
    Pass(FRAME);
    Morle::Connecting::Close();
    EXPECT_THAT(notes, ElementsAre("closed"));
}

}  // namespace
}  // namespace qf::test
