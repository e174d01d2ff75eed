/// The game's remote parties in one object, which serves on loopback for as long as it lives.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/deployment/deployment.h"

namespace qf::server {

/// Answers on a thread of its own. Its methods are for the thread that made it.
class LocalServer {
public:
    struct Options {
        /// The baker's output.
        std::filesystem::path contentFolder;
        /// Holds rules.yaml and the legal pages; by default config/server beside the content.
        std::filesystem::path rulesFolder;
        /// Gets the accounts, the outbox and the collectors' logs. Without it nothing is kept.
        std::filesystem::path dataFolder;
        /// Gives the ids and keys; its addresses are replaced.
        Deployment deployment;
        /// A free port is used if this one is 0 or taken.
        uint16_t port = 0;
        /// A PEM file with a certificate and its private key, to serve TLS.
        std::filesystem::path identity;
        /// Lets clients use the dev and gm commands.
        bool developer = false;
        /// Called on the server's thread.
        std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
        /// New accounts begin with the tutorial; otherwise they start past it, and have seen the lessons that
        /// the game shows once on its screens.
        bool tutorial = true;
        /// Makes matches, drops and new cats repeatable; never passwords or tokens.
        std::optional<uint32_t> seed;
    };

    struct Guest {
        uint32_t userId = 0;
        std::string password;
    };

    explicit LocalServer(Options options);
    ~LocalServer();

    /// Such as "http://127.0.0.1:3000".
    const std::string& Origin() const;

    /// What a client needs to reach this server.
    const Deployment& ClientDeployment() const { return options.deployment; }

    /// Stops, and starts again on the same port with what the data folder holds.
    void Restart();

    /// Cuts every game connection without a word.
    void DropConnections();

    Guest CreateGuest();

    /// Runs a developer command such as "item 2001 5" for an account, whose client sees the change.
    /// Throws std::runtime_error if it is refused.
    void Command(uint32_t userId, const std::string& command);

private:
    struct Running;

    Options options;
    std::unique_ptr<Running> running;
};

}  // namespace qf::server
