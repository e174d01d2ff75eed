/// A blocking client of the local server, which knows the protocol and nothing of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "server/game/call.h"

namespace qf::server {

struct Fetched {
    unsigned status = 0;
    std::string body;
    Json json;
};

/// A POST, or a GET if there is no body. The target is sent as it stands.
Fetched Fetch(const std::string& origin, const std::string& target, const std::string& body = "");

struct Replies {
    /// The last one of that kind.
    template <class Reply>
    Reply Get() const {
        for (size_t i = ids.size(); i-- > 0;) {
            if (ids[i] == Reply::KIND.id) {
                Vusk::PacketReader reader(payloads[i]);
                return wire::Read<Reply>(reader);
            }
        }
        throw std::runtime_error(std::string("no reply ") + Reply::KIND.name);
    }

    bool operator==(const Replies&) const = default;

    std::vector<uint32_t> ids;
    std::vector<std::vector<uint8_t>> payloads;
};

/// Throws once the connection has ended.
class Client {
public:
    explicit Client(const std::string& origin);
    ~Client();

    Replies Ask(const auto& request) { return AskRaw(FrameOf(request)); }
    Replies AskRaw(const std::vector<uint8_t>& message);

    /// What has come since the last question.
    Replies Poll();

private:
    struct Socket;

    std::unique_ptr<Socket> socket;
};

}  // namespace qf::server
