/// Stands in for the open connection, and keeps the requests that are sent over it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "net/client/delegate_receiver.h"
#include "net/client/game_connector.h"
#include "net/client/network_helper.h"

namespace qf::test {

class RequestRecorder {
public:
    /// The message id, then each byte of the payload.
    using Request = std::vector<uint32_t>;

    RequestRecorder() {
        connector->OnConnectionEstablished();
        NetworkHelper::Setup(connector);
    }

    std::vector<Request> Take() { return std::exchange(client->requests, {}); }

private:
    struct RecordingClient : Vusk::PacketClient {
        void SetListener(std::weak_ptr<Vusk::PacketClientListener>) override {}
        void Connect() override {}
        void Close() override {}
        void Send(const Vusk::PacketWriter& writer) override {
            Vusk::PacketReader reader(writer.GetContent());
            requests.push_back({reader.ReadUint16()});
            while (reader.GetRemaining() > 0) {
                requests.back().push_back(reader.ReadUint8());
            }
        }

        std::vector<Request> requests;
    };

    DelegateReceiver receiver;
    std::shared_ptr<RecordingClient> client = std::make_shared<RecordingClient>();
    std::shared_ptr<GameConnector> connector = GameConnector::Create(client, receiver, {});
};

}  // namespace qf::test
