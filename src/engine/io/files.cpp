/*
 * Reads and replaces whole files through POSIX calls, and checks names before they are joined to a
 * folder. A write fills a draft beside the target, syncs it, renames it over the target and then
 * syncs the folder. RemoveDrafts finds what an interrupted write left by the shape of the draft's
 * name.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace qf::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t READ_CHUNK_BYTES = 64 * 1024;
/// A draft is named after its file, with a dot and as many letters or digits as this pattern has X.
constexpr std::string_view DRAFT_PATTERN = ".XXXXXX";

// Closes its descriptor at the end of the scope. It also holds the negative number of a failed
// open, which is not closed; copying is deleted so that no number is closed twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(number);
        }
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered, so the view shrinks by what was taken and the
        // loop goes on. One interrupted by a signal is tried again.
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// A rename only survives a power cut once its folder has been synced.
void SyncFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.IsOpen()) {
        ::fsync(descriptor.number);
    }
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, READ_CHUNK_BYTES> chunk;
    // Zero means the end of the file and stops the loop, while -1 enters the body, where errno
    // decides between another try and giving up.
    while (const ssize_t count = ::read(file.number, chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    // A bare name such as "a.txt" has no parent path until it is made absolute.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    // The draft shares the target's folder because a rename cannot cross file systems. mkostemp
    // replaces the X characters in this string, which holds the real name afterwards.
    std::string draft = path.string() + std::string(DRAFT_PATTERN);
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    // The draft is synced before the rename; otherwise a power cut could leave the final name on
    // incomplete content.
    if (!file.IsOpen() || !WriteAll(file, bytes) || ::fsync(file.number) != 0 ||
        ::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int cause = errno;
        if (file.IsOpen()) {
            ::unlink(draft.c_str());
        }
        throw std::system_error(cause, std::generic_category(), "Cannot write " + path.string());
    }
    SyncFolder(folder);
}

void RemoveDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + '.';
    const auto isDraft = [&prefix](const std::string& name) {
        // For "a.txt" the prefix "a.txt." has 6 characters and a draft's name 6 + 7 - 1 = 12,
        // because the dot is in both lengths.
        return name.size() == prefix.size() + DRAFT_PATTERN.size() - 1 && name.starts_with(prefix) &&
               std::ranges::all_of(name.substr(prefix.size()),
                                   [](unsigned char c) { return std::isalnum(c); });
    };
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator(fs::absolute(path).parent_path(), failed)) {
        if (entry.is_regular_file(failed) && isDraft(entry.path().filename().string())) {
            fs::remove(entry.path(), failed);
        }
    }
}

bool IsPlainName(std::string_view name) {
    // Taken as unsigned, the bytes of non-ASCII UTF-8 text do not count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsPlainPath(std::string_view path) {
    // A leading, doubled or trailing slash leaves an empty name, which is refused; "a/../b" passes
    // "a" and fails at "..".
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        if (!IsPlainName(path.substr(0, slash))) {
            return false;
        }
        path.remove_prefix(slash + 1);
    }
    return IsPlainName(path);
}

}  // namespace qf::Files
