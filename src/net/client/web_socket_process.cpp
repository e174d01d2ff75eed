/*
 * Keeps weak references to the clients that have called Connect and steps each of them on every
 * Update, from one persistent node looked up by name.
 */
#include "net/client/web_socket_process.h"

#include <utility>

#include "engine/scene/world.h"
#include "net/client/web_socket_packet_client.h"

namespace qf::Vusk {

Handle<WebSocketProcess> WebSocketProcess::GetInstance() {
    Handle<Node> node = World::Current().Find(Name);
    if (!node) {
        node = Node::Create(Name);
        node->MakePersistent();
    }
    return node->GetOrAddComponent<WebSocketProcess>();
}

void WebSocketProcess::Add(std::weak_ptr<WebSocketPacketClient> client) {
    task.push_back(std::move(client));
}

void WebSocketProcess::Remove(const WebSocketPacketClient& client) {
    // Expired entries lock to null and so never match; Update clears them.
    std::erase_if(task, [&](const auto& entry) { return entry.lock().get() == &client; });
}

void WebSocketProcess::Update() {
    std::erase_if(task, [](const auto& entry) { return entry.expired(); });
    // Listeners add, remove and drop clients, their own included.
    const auto snapshot = task;
    // A client added during this loop is first stepped on the next Update. The lock keeps each
    // client alive through its own step.
    for (const auto& entry : snapshot) {
        if (const auto client = entry.lock()) {
            client->ProcessEvents();
        }
    }
}

}  // namespace qf::Vusk
