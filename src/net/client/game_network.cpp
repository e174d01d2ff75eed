/*
 * Opens one connector at a time and turns its callbacks into a session, a retry or a dialog. A
 * connect cleans up the old connector, makes a new one and stores a result, which runs once when
 * the connection opens or fails. For the frontend, that result logs in with the token and starts
 * the keep-alive. Each callback compares its source with the current connector, so late news of a
 * dropped one is ignored. `reconnect`, `hasLostConnection` and `hasToldOfDrop` decide what follows
 * a loss or a dropped request.
 */
#include "net/client/game_network.h"

#include <utility>

#include "engine/base/log.h"
#include "net/client/game_connector.h"
#include "net/client/network_helper.h"
#include "net/client/ping_pong.h"
#include "net/client/web_socket_packet_client.h"

namespace qf {
namespace {

std::shared_ptr<Vusk::PacketClient> NewWebSocketClient(const std::string& host) {
    return std::make_shared<Vusk::WebSocketPacketClient>(host);
}

}  // namespace

GameNetwork::GameNetwork(Handle<Component> be, GameEvent listener, ClientFactory newClient)
    : be(be),
      eventListener(std::move(listener)),
      newClient(newClient ? std::move(newClient) : NewWebSocketClient),
      retries(be, eventListener.OnReconnect) {
    NetworkHelper::OnDropped(Guard([this] { OnRequestDropped(); }));
}

// The connector's callbacks hold a plain `this` and its receiver pointer leads into this object,
// so both are cleared before the members go.
GameNetwork::~GameNetwork() {
    CleanupConnector();
}

void GameNetwork::ConnectToLogin(const EndPoint& target, Result result, bool /*ignore_dialog*/) {
    CleanupConnector();
    Log::Info("login conect to {}", target.Host);
    ConnectWithAction(NewConnector(target), std::move(result));
}

void GameNetwork::ConnectToFrontend(const EndPoint& target, const wire::AccessToken& access_token,
                                    Result result) {
    CleanupConnector();
    CallIfSet(eventListener.OnClearGameState);
    Log::Info("frontend conect to {}", target.Host);
    ConnectWithAction(NewConnector(target), [this, access_token, result = std::move(result)](bool opened) {
        if (opened) {
            StartSession(access_token);
        }
        CallIfSet(result, opened);
    });
}

void GameNetwork::CleanupConnector() {
    // Taken out of the member first, so a loss reported during `Logout` no longer matches the
    // current connector and is ignored.
    if (const auto dropped = std::exchange(connector, nullptr)) {
        if (dropped->Connected()) {
            dropped->Logout();
        }
        dropped->Cleanup();
    }
    pingPong.reset();
    pendingResult = nullptr;
}

void GameNetwork::Disconnect() {
    if (connector) {
        connector->Logout();
    }
}

bool GameNetwork::IsConnecting() const {
    return connector && connector->Connected();
}

void GameNetwork::ResetLastRecvTime() {
    if (connector) {
        connector->ResetLastRecvTime();
    }
}

void GameNetwork::PingPongEnabled(bool enabled) {
    if (pingPong) {
        pingPong->DoEnabled(enabled);
    }
}

std::shared_ptr<GameConnector> GameNetwork::NewConnector(const EndPoint& target) {
    return GameConnector::Create(
        newClient(target.Host), receiver,
        {
            .OnEstablish = std::bind_front(&GameNetwork::OnConnectionEstablished, this),
            .OnLost = std::bind_front(&GameNetwork::OnConnectionLost, this),
            .OnError = std::bind_front(&GameNetwork::OnConnectionError, this),
        });
}

void GameNetwork::ConnectWithAction(std::shared_ptr<GameConnector> next, Result result) {
    // Connector and result are in place before `Connect`, because the callbacks compare against
    // the one and consume the other. `Setup` lets the login packet find the new connector.
    connector = std::move(next);
    NetworkHelper::Setup(connector);
    pendingResult = std::move(result);
    connector->Connect();
    CallIfSet(eventListener.OnShowConnectingDialog);
}

void GameNetwork::StartSession(const wire::AccessToken& access_token) {
    NetworkHelper::SendLoginWithToken(PROTOCOL_VERSION, access_token);
    retries.Cleanup();
    pingPong = std::make_unique<Morle::PingPong>(be);
    pingPong->Setup(connector, Guard([this] { TryReconnect(); }));
}

void GameNetwork::OnConnectionEstablished(GameConnector& source) {
    Log::Info("OnConnectionEstablished");
    if (&source != connector.get()) {
        return;
    }
    hasLostConnection = false;
    hasToldOfDrop = false;
    // Emptied before it is called, so the result runs once and may itself start another connect
    // that stores a new one.
    CallIfSet(std::exchange(pendingResult, nullptr), true);
    eventListener.OnConnectionEstablished.Invoke();
}

void GameNetwork::OnConnectionError(GameConnector& source) {
    Log::Info("OnConnectionError");
    if (&source != connector.get()) {
        return;
    }
    CallIfSet(std::exchange(pendingResult, nullptr), false);
    if (retries.IsReconnecting()) {
        TryReconnect();
    } else {
        CallIfSet(eventListener.OnClearConnectingDialog);
        CallIfSet(eventListener.OnShowErrorDialog);
    }
    // This drops whatever connector is current by now, so a retry begun above must connect later,
    // not inside this call.
    CleanupConnector();
}

void GameNetwork::OnConnectionLost(bool user_logout, GameConnector& source) {
    Log::Info("OnConnectionLost");
    if (&source != connector.get()) {
        return;
    }
    if (!user_logout && reconnect) {
        hasLostConnection = true;
        // Called without a check, unlike the actions, so `IsAlreadyLogin` must be set.
        if (eventListener.IsAlreadyLogin()) {
            TryReconnect();
        } else {
            ConnectFailedDialog();
        }
    }
    // Set again after a loss, so `IgnoreReconnect` covers one: the first passes silently, the
    // second is retried or shown.
    reconnect = true;
    CleanupConnector();
}

void GameNetwork::TryReconnect() {
    retries.TryReconnect([this] { ConnectFailedDialog(); });
}

void GameNetwork::OnRequestDropped() {
    // A request made while a lost connection is being found again would leave the player waiting for
    // an answer that never comes. Before the first connection, requests have nobody waiting on them.
    if (!hasLostConnection || hasToldOfDrop || !eventListener.IsAlreadyLogin()) {
        return;
    }
    Log::Info("A request found no connection to the server");
    retries.Cleanup();
    ConnectFailedDialog();
}

void GameNetwork::ConnectFailedDialog() {
    // With this set, further dropped requests stay silent until a connection is established.
    hasToldOfDrop = true;
    CallIfSet(eventListener.OnClearConnectingDialog);
    CallIfSet(eventListener.OnShowCloseDialog);
}

}  // namespace qf
