/*
 * Turns the command line into settings, brings up the deployment, log, folders, content and window
 * in that order, and then runs the game until the host stops. A standard exception from any of
 * these steps reaches the handler that encloses the whole of main, which prints it and returns a
 * failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "app/launch.h"
#include "engine/assets/assets.h"
#include "engine/host/content_folder.h"
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "services/build_info.h"

int main(int argc, char** argv) try {
    using namespace qf;

    std::filesystem::path deploymentFile = ContentFolder().parent_path() / "config/deployment.yaml";
    std::filesystem::path dataFolder;
    Host::Options window{.title = "Quillfen"};
    bool verbose = false;

    CLI::App app("Quillfen: manage a football team of cats");
    app.set_version_flag("--version", fmt::format("Quillfen {}", BuildInfo::VERSION));
    app.add_option("--deployment", deploymentFile, "The file with the servers' addresses and keys");
    app.add_option("--data-dir", dataFolder, "Keep the player's files here instead of in the XDG folders");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    // The macro returns from main by itself after --help, --version or a bad argument, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    const Deployment deployment = Deployment::Load(deploymentFile);
    Log::SetVerbose(verbose);
    if (!dataFolder.empty()) {
        Folders::Override(dataFolder);
    }
    // Missing content is told before the window and the sound device open, whose libraries may
    // have their own say on a machine without them.
    MountBuiltInContent();
    Host host(window);
    // The icon is an asset, so this needs both the mounted content and the host.
    host.SetIcon(*Assets::Get<Sprite>("logo/icon")->texture);
    Launch(deployment, desktop::Session::Windowed);
    host.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillfen: {}\n", error.what());
    return EXIT_FAILURE;
}
