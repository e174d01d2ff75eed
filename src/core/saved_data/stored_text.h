/// The outer layers of a saved record: LZF compression inside Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf::Vusk::Serialize {

/// No saved record is larger. The limit keeps a damaged one from using up the memory.
inline constexpr size_t MAX_RECORD_BYTES = 1024 * 1024;

/// Throws std::length_error above MAX_RECORD_BYTES.
std::string ToStoredText(std::string_view bytes, bool compression);

/// Nothing for a text that `ToStoredText` cannot have made.
std::optional<std::string> FromStoredText(std::string_view text, bool compression);

}  // namespace qf::Vusk::Serialize
