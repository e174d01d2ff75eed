// A player on the game's own tables, whose requests to the server are recorded.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/store/current_data.h"
#include "engine/base/run_state.h"
#include "net/client/delegate_receiver.h"
#include "net/client/game_connector.h"
#include "net/client/network_helper.h"
#include "tests/support/game_data/game_data.h"

namespace qf::test {

class StoreFixture : public testing::Test, public Lifetime {
protected:
    /// The message id, then each byte of the payload.
    using Request = std::vector<uint32_t>;

    StoreFixture() {
        connector->OnConnectionEstablished();
        NetworkHelper::Setup(connector);
        Utility::SetupData({&user, &database, [this] { return story; }});
    }
    ~StoreFixture() override { EndRun(); }

    std::vector<Request> TakeRequests() { return std::exchange(client->requests, {}); }

    void AddCat(uint64_t id, uint32_t energy) {
        user.UpdateCatData({.id = id, .energy = energy, .stats = database.GetDefaultPlayer().Stats},
                           static_cast<uint32_t>(user.GetCatData().size()));
    }

    Database database = GameDatabase();
    UserData user;
    Utility::StoryPosition story{"map2", 0};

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
