/// Accepts connections on loopback and answers their requests, all on one thread of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/web/routes.h"

namespace qf::server {

class Listener {
public:
    /// Takes `port`, or a free one if that is 0 or taken. Speaks TLS if `identity` names a PEM file.
    Listener(uint16_t port, const std::filesystem::path& identity);
    ~Listener();

    /// Such as "http://127.0.0.1:3000".
    const std::string& Origin() const;

    /// Starts answering; call it once.
    void Serve(Routes routes);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace qf::server
