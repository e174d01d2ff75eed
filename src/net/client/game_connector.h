/// One connection to a server: it tracks whether that is open and alive, and dispatches what it receives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "net/client/packet_client.h"

namespace qf {

struct DelegateReceiver;

class GameConnector : public Vusk::PacketClientListener {
public:
    /// Each may be unset, and may clean up and drop the connector.
    struct Callbacks {
        std::function<void(GameConnector& connector)> OnEstablish;
        std::function<void(bool user_logout, GameConnector& connector)> OnLost;
        std::function<void(GameConnector& connector)> OnError;
    };

    /// Makes a connector and sets it as the client's listener. `receiver` must last until `Cleanup`.
    static std::shared_ptr<GameConnector> Create(std::shared_ptr<Vusk::PacketClient> client,
                                                 DelegateReceiver& receiver, Callbacks callbacks);

    void Connect() { client->Connect(); }
    void Send(const Vusk::PacketWriter& writer) { client->Send(writer); }

    /// Closes the connection on purpose; its loss is then reported with `user_logout` set.
    void Logout();

    /// From now on nothing is reported and every packet is dropped.
    void Cleanup();

    Vusk::PacketClient& GetClient() const { return *client; }
    bool Connected() const { return connected; }

    /// Unix seconds at which the connection opened or last received a packet.
    int64_t GetLastRecvTime() const { return lastRecvTime; }
    void ResetLastRecvTime();

    void OnConnectionError() override;
    void OnConnectionEstablished() override;
    void OnPacketReceived(Vusk::PacketReader& reader) override;
    void OnConnectionLost() override;

private:
    GameConnector() = default;

    std::shared_ptr<Vusk::PacketClient> client;
    DelegateReceiver* receiver = nullptr;
    Callbacks callbacks;
    bool connected = false;
    int64_t lastRecvTime = 0;
};

}  // namespace qf
