/// The pump: steps every packet client once a frame, from a node that outlives all scenes.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace qf::Vusk {

class WebSocketPacketClient;

class WebSocketProcess : public Component {
public:
    static constexpr auto Name = "WebSocketProcess";

    /// Creates the node on first use.
    static Handle<WebSocketProcess> GetInstance();

    /// A client that is destroyed leaves by itself.
    void Add(std::weak_ptr<WebSocketPacketClient> client);
    void Remove(const WebSocketPacketClient& client);

private:
    void Update() override;

    std::vector<std::weak_ptr<WebSocketPacketClient>> task;
};

}  // namespace qf::Vusk
