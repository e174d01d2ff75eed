/// Where the game keeps the player's files.
#pragma once

#include <filesystem>

namespace qf::Folders {

/// What must survive: preferences, their key, screenshots. Follows XDG_DATA_HOME.
std::filesystem::path Data();

/// What can be fetched again: bundles and notice pictures. Follows XDG_CACHE_HOME.
std::filesystem::path Cache();

/// The player's own picture folder, which other programs show too.
std::filesystem::path Pictures();

/// Puts all of the folders inside `root` for the rest of the run. Call it before their first use.
void Override(const std::filesystem::path& root);

}  // namespace qf::Folders
