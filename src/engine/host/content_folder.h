/// Where the baked content lies.
#pragma once

#include <filesystem>

namespace qf {

/// The folder "content" beside the program's own folder.
std::filesystem::path ContentFolder();

/// Mounts the resources that ship with the program. Throws one sentence for the player when they are missing.
void MountBuiltInContent(const std::filesystem::path& contentFolder = ContentFolder());

}  // namespace qf
