/*
 * Works out where the baked content lies from the path of the running program, mounts its built-in
 * part, and calls `Fail` when the folder or the fonts cannot be used.
 */
#include "engine/host/content_folder.h"

#include <exception>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/text/font_family.h"

namespace qf {

std::filesystem::path ContentFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // A program at /opt/game/bin/play gives /opt/game/content.
    return program.parent_path().parent_path() / "content";
}

void MountBuiltInContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "builtin";
    if (!std::filesystem::is_directory(folder)) {
        Fail("The game's content is missing from {}; ./run builds it.", contentFolder.string());
    }
    Assets::Mount(std::make_shared<FolderSource>(folder));

    // Found out here, once, rather than by every label in every frame.
    try {
        // Called only to see whether it throws; the result is dropped.
        FontFamily::Default();
    } catch (const std::exception& error) {
        Fail("The game's fonts cannot be read from {} ({}).", contentFolder.string(), error.what());
    }
}

}  // namespace qf
