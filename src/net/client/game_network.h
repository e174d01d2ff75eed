/// Owns the client's one live connection and decides what follows when it fails or drops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "net/client/delegate_receiver.h"
#include "net/client/reconnect.h"
#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf {

class Component;
class GameConnector;

namespace Morle {
class PingPong;
}
namespace Vusk {
class PacketClient;
}

class GameNetwork : public Lifetime {
public:
    static constexpr uint32_t PROTOCOL_VERSION = wire::PROTOCOL_VERSION;

    struct EndPoint {
        std::string Host;
    };

    /// How the network reports upwards.
    struct GameEvent {
        /// Before each connection to the frontend.
        Action OnClearGameState;
        Action OnShowConnectingDialog;
        Action OnClearConnectingDialog;
        /// A connection failed to open, and no retry is in progress.
        Action OnShowErrorDialog;
        /// The connection is gone for good.
        Action OnShowCloseDialog;
        /// Whether a login is stored, so that the client can log in again by itself.
        std::function<bool()> IsAlreadyLogin;
        /// One retry: logs in again on the current server. Taken once, at construction.
        Action OnReconnect;
        Event<> OnConnectionEstablished;
    };

    /// Tells whether the connection opened. It is not called if another connect overtakes this one.
    using Result = std::function<void(bool opened)>;
    using ClientFactory = std::function<std::shared_ptr<Vusk::PacketClient>(const std::string& host)>;

    /// The keep-alive and the retries run on `be`. The transport is a WebSocket unless `newClient` is set.
    GameNetwork(Handle<Component> be, GameEvent listener, ClientFactory newClient = {});
    ~GameNetwork();

    /// Both drop the current connection first, then throw if the host is no WebSocket URL.
    void ConnectToLogin(const EndPoint& target, Result result, bool ignore_dialog = false);
    void ConnectToFrontend(const EndPoint& target, const wire::AccessToken& access_token, Result result = {});

    /// Drops the current connection; nothing more is heard of it.
    void CleanupConnector();

    /// Closes the current connection; its loss is not retried.
    void Disconnect();

    /// Whether the connection is open (not: whether it is being opened).
    bool IsConnecting() const;

    /// Lets the next loss pass without a retry or a dialog.
    void IgnoreReconnect() { reconnect = false; }
    void SetEnableReconnect() { reconnect = true; }

    void ResetLastRecvTime();
    void PingPongEnabled(bool enabled);

    GameEvent& GetGameEvent() { return eventListener; }
    DelegateReceiver& GetReceiver() { return receiver; }
    Reconnect& GetReconnect() { return retries; }

private:
    std::shared_ptr<GameConnector> NewConnector(const EndPoint& target);
    void ConnectWithAction(std::shared_ptr<GameConnector> next, Result result);
    void StartSession(const wire::AccessToken& access_token);

    void OnConnectionEstablished(GameConnector& source);
    void OnConnectionError(GameConnector& source);
    void OnConnectionLost(bool user_logout, GameConnector& source);

    void TryReconnect();
    void ConnectFailedDialog();
    void OnRequestDropped();

    Handle<Component> be;
    GameEvent eventListener;
    ClientFactory newClient;
    DelegateReceiver receiver;
    Reconnect retries;
    std::shared_ptr<GameConnector> connector;
    std::unique_ptr<Morle::PingPong> pingPong;
    Result pendingResult;
    bool reconnect = true;
    /// Since the connection was lost, and until one is established again.
    bool hasLostConnection = false;
    /// The player has been told meanwhile that the connection is lost.
    bool hasToldOfDrop = false;
};

}  // namespace qf
