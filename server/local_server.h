/// The game's remote parties in one object, which serves on loopback for as long as it lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/deployment/deployment.h"
#include "server/web/listener.h"

namespace qf::server {

class LocalServer {
public:
    struct Options {
        /// The baker's output.
        std::filesystem::path contentFolder;
        /// Gives the ids and keys; its addresses are replaced.
        Deployment deployment;
        /// A free port is used if this one is 0 or taken.
        uint16_t port = 0;
        /// A PEM file with a certificate and its private key, to serve TLS.
        std::filesystem::path identity;
    };

    explicit LocalServer(const Options& options);

    const std::string& Origin() const { return listener.Origin(); }

    /// What a client needs to reach this server.
    const Deployment& ClientDeployment() const { return deployment; }

private:
    Deployment deployment;
    Listener listener;
};

}  // namespace qf::server
