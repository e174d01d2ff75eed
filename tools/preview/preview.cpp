/*
 * Turns command line options into a request, expands it into setups, and writes their pictures to
 * one PNG. Each key is combined with each clip and each side, and the studio shoots the
 * combinations one after another. One picture is written as it is, while several go through the
 * contact sheet. The exit code reports failure if nothing could be drawn or an error was logged.
 */
#include "tools/preview/preview.h"

#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "engine/io/files.h"
#include "tools/preview/contact_sheet.h"
#include "tools/preview/studio.h"

namespace qf::preview {
namespace {

void DeclareOptions(CLI::App& app, Request& request) {
    // Holds a reference to the request, which must therefore outlive the app that stores this
    // callback.
    const auto setSize = [&request](std::array<int, 2> size) { request.size = {size[0], size[1]}; };
    app.add_option("keys", request.keys, "Keys of pictures, models or templates; * and ? match several")
        ->required();
    app.add_option("-o,--output", request.output, "The PNG to write")->capture_default_str();
    app.add_option_function<std::array<int, 2>>("--size", setSize, "Of each picture, as 640x360")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    app.add_option("--columns", request.columns, "Of the contact sheet");
    app.add_option("--background", request.background, "A colour, or #00000000 for none");
    app.add_option("--language", request.language, "Of the game's labels: en, th or ja");
    app.add_option("--clip", request.clips, "Clips to play: names in the model, or <model key>#<name>")
        ->delimiter(',');
    app.add_option("--yaw", request.yaws, "Sides to look from, in degrees; 0 faces the +z side")
        ->delimiter(',');
    app.add_option("--pitch", request.pitch, "Degrees to look down by");
    app.add_option("--zoom", request.zoom, "Above 1 moves closer")->check(CLI::PositiveNumber);
    app.add_option("--seconds", request.seconds, "How long it runs; by default a clip's length, or 1");
    app.add_option("--frames", request.frames, "Pictures to take over that time")->check(CLI::PositiveNumber);
    app.add_flag("--live", request.live, "Shows the first key in a window");
}

std::vector<std::string> MatchingKeys(const std::vector<std::string>& patterns) {
    const std::vector<std::string> all = Assets::Keys();
    std::vector<std::string> keys;
    for (const std::string& pattern : patterns) {
        const std::size_t before = keys.size();
        std::ranges::copy_if(all, std::back_inserter(keys), [&](const std::string& key) {
            return fnmatch(pattern.c_str(), key.c_str(), 0) == 0;
        });
        // Compares sizes because `keys` already holds the matches of earlier patterns.
        if (keys.size() == before) {
            Fail("no asset matches \"{}\"", pattern);
        }
    }
    return keys;
}

std::vector<Setup> SetupsOf(const Request& request) {
    std::vector<Setup> setups;
    for (const std::string& key : MatchingKeys(request.keys)) {
        // Without clips, one empty name keeps the loop running once. Two keys seen from two sides
        // then give four setups.
        for (const std::string& clip : request.clips.empty() ? std::vector<std::string>(1) : request.clips) {
            for (const float yaw : request.yaws) {
                setups.push_back({key, clip, yaw});
            }
        }
    }
    return setups;
}

/// Returns whether everything could be shown.
bool Run(const Request& request, const std::function<void(const Request&)>& prepare) {
    // The studio mounts the content, so it must exist before the hook reads assets and before
    // patterns are matched.
    Studio studio(request);
    CallIfSet(prepare, request);
    const std::vector<Setup> setups = SetupsOf(request);
    if (request.live) {
        studio.ShowLive(setups.front());
        return true;
    }
    // Planned from the expected number of pictures, since the cell size is needed before the first
    // is taken.
    const SheetLayout layout = SheetLayout::For(request, static_cast<int>(setups.size()) * request.frames);
    std::vector<Shot> shots;
    for (const Setup& setup : setups) {
        // Pictures are added only after Shoot returns, so a setup that throws midway contributes
        // none.
        RunLogged([&] { std::ranges::move(studio.Shoot(setup, layout.cell), std::back_inserter(shots)); });
    }
    if (shots.empty()) {
        return false;
    }
    const Ref<Texture> picture = shots.size() == 1 ? shots.front().picture : DrawContactSheet(shots, layout);
    Files::WriteAtomically(std::filesystem::absolute(request.output), picture->EncodePng());
    fmt::print("{}\n", request.output);
    // A picture is written even after a logged error; only the exit code tells.
    return !studio.SawError();
}

}  // namespace

int Main(int argc, char** argv, const std::function<void(const Request&)>& prepare) {
    Request request;
    CLI::App app("Renders content to a PNG; several pictures become a contact sheet.");
    DeclareOptions(app, request);
    // On bad options or a request for help this macro returns from Main itself, before a studio is
    // created.
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(request, prepare) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace qf::preview
