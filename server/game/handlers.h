/// The table that says which function answers each request of a player who is logged in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "net/wire/codec.h"

namespace qf::server {

class Call;

struct Handlers {
    /// Answers the request that is the function's second parameter.
    template <class Request>
    void Add(void (*handler)(Call&, const Request&)) {
        byRequestId[Request::KIND.id] = [handler](Call& call, Vusk::PacketReader& reader) {
            handler(call, wire::Read<Request>(reader));
        };
    }

    std::map<uint32_t, std::function<void(Call&, Vusk::PacketReader&)>> byRequestId;
    /// They hear of every `Call::Count`.
    std::vector<void (*)(Call&, std::string_view event, uint32_t times)> counters;
};

}  // namespace qf::server
