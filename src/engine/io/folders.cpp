/*
 * Works out a folder anew on each call: from the root given to Override if there is one, else from
 * an XDG variable, else from a path below HOME.
 */
#include "engine/io/folders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/base/run_state.h"

namespace qf::Folders {
namespace {

namespace fs = std::filesystem;

constexpr const char* APPLICATION_FOLDER = "quillfen";

struct FolderOverride {
    std::optional<fs::path> root;
};

/// The XDG rules treat a relative path in a variable as if the variable were not set.
std::optional<fs::path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it counts as unset.
    if (value == nullptr || !fs::path(value).is_absolute()) {
        return std::nullopt;
    }
    return value;
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    if (const auto folder = FromEnvironment(variable)) {
        return *folder;
    }
    if (const auto home = FromEnvironment("HOME")) {
        return *home / belowHome;
    }
    throw std::runtime_error("There is no home folder to keep the game's data in; pass --data-dir.");
}

}  // namespace

fs::path Data() {
    const auto& root = RunState<FolderOverride>().root;
    // The division binds more tightly than the choice, so an override root is used as it stands,
    // without the application folder.
    return root ? *root : UserFolder("XDG_DATA_HOME", ".local/share") / APPLICATION_FOLDER;
}

fs::path Cache() {
    const auto& root = RunState<FolderOverride>().root;
    return root ? *root / "cache" : UserFolder("XDG_CACHE_HOME", ".cache") / APPLICATION_FOLDER;
}

fs::path Pictures() {
    const auto& root = RunState<FolderOverride>().root;
    // No application folder is added: with HOME as /home/a and the variable unset, this is
    // /home/a/Pictures.
    return root ? *root / "pictures" : UserFolder("XDG_PICTURES_DIR", "Pictures");
}

void Override(const fs::path& root) {
    // Made absolute now, so that a later change of working directory does not move the folders.
    RunState<FolderOverride>().root = fs::absolute(root);
}

}  // namespace qf::Folders
