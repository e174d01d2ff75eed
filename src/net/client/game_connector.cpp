/*
 * Passes a packet client's events on to the callbacks and the receiver, and keeps `connected` and
 * the last receive time up to date. `Create` has to come first, then `Connect`. State changes
 * before a callback runs, so a callback sees the new state and may already send when the
 * connection opens.
 */
#include "net/client/game_connector.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "net/client/api_translator.h"

namespace qf {

std::shared_ptr<GameConnector> GameConnector::Create(std::shared_ptr<Vusk::PacketClient> client,
                                                     DelegateReceiver& receiver, Callbacks callbacks) {
    std::shared_ptr<GameConnector> connector(new GameConnector());
    connector->client = std::move(client);
    connector->receiver = &receiver;
    connector->callbacks = std::move(callbacks);
    // Done here because no shared pointer to the connector exists yet inside its constructor.
    connector->client->SetListener(connector);
    return connector;
}

void GameConnector::Logout() {
    // Cleared before the close, so `OnConnectionLost` finds false and reports `user_logout` as
    // true.
    connected = false;
    client->Close();
}

void GameConnector::Cleanup() {
    callbacks = {};
    receiver = nullptr;
}

void GameConnector::ResetLastRecvTime() {
    lastRecvTime = Time::UnixSeconds();
}

void GameConnector::OnConnectionError() {
    connected = false;
    CallIfSet(callbacks.OnError, *this);
}

void GameConnector::OnConnectionEstablished() {
    ResetLastRecvTime();
    connected = true;
    CallIfSet(callbacks.OnEstablish, *this);
}

void GameConnector::OnPacketReceived(Vusk::PacketReader& reader) {
    if (receiver == nullptr) {
        return;
    }
    ResetLastRecvTime();
    RunLogged([&] { ApiTranslator::DispatchPacket(*receiver, reader); });
}

void GameConnector::OnConnectionLost() {
    const bool user_logout = !std::exchange(connected, false);
    CallIfSet(callbacks.OnLost, user_logout, *this);
}

}  // namespace qf
