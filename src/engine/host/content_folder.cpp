#include "engine/host/content_folder.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace qf {

std::filesystem::path ContentFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "content";
}

void MountBuiltInContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "builtin";
    if (!std::filesystem::is_directory(folder)) {
        Fail("The game's content is missing from {}; ./run builds it.", contentFolder.string());
    }
    Assets::Mount(std::make_shared<FolderSource>(folder));
}

}  // namespace qf
