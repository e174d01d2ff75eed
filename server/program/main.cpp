#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/deployment/deployment.h"
#include "server/local_server.h"

namespace {

namespace fs = std::filesystem;
using qf::server::LocalServer;

constexpr uint16_t LOCAL_CHANNEL_PORT = 3000;

void ServeUntilStopped(const LocalServer::Options& options, const fs::path& deploymentFile) {
    // Blocked before the server's thread starts, so that only the wait below receives them. A closed
    // terminal's hang-up stops the server as cleanly as Ctrl-C does.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(options);
    server.ClientDeployment().Save(deploymentFile);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    LocalServer::Options options{.contentFolder = buildFolder / "content", .port = LOCAL_CHANNEL_PORT};
    fs::path deploymentFile;

    CLI::App app("The local server of Quillfen");
    app.add_option("--data-dir", options.dataFolder, "The folder for the server's own data")->required();
    app.add_option("--deployment", deploymentFile, "Written for the game once the server listens")
        ->required();
    app.add_option("--content", options.contentFolder, "The baked content");
    app.add_option("--port", options.port, "A free one is used if it is 0 or taken")->capture_default_str();
    app.add_option("--tls", options.identity, "A PEM file with a certificate and its private key");
    app.add_flag("--developer", options.developer, "Accept the dev and gm commands");
    CLI11_PARSE(app, argc, argv);

    options.rulesFolder = buildFolder / "config/server";
    options.deployment = qf::Deployment::Load(buildFolder / "config/deployment.yaml");
    ServeUntilStopped(options, deploymentFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillfen-server: {}\n", error.what());
    return EXIT_FAILURE;
}
