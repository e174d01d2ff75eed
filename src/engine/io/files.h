/// Whole-file reads, and writes that a crash cannot leave half done.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qf::Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file with an owner-only one holding `bytes`, creating its folder when needed.
/// Readers see the old content or the new, never a mix. Throws std::system_error.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Removes the drafts that writes to `path` left behind when the program was killed during them.
void RemoveDrafts(const std::filesystem::path& path);

/// Whether `name`, appended to a folder, names an entry directly inside that folder.
bool IsPlainName(std::string_view name);

/// Whether `path` is plain names joined by "/", and so stays below the folder it is appended to.
bool IsPlainPath(std::string_view path);

}  // namespace qf::Files
