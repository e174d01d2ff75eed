/// Hashes, random bytes, text encodings of bytes, and sealing of secrets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qf::Crypto {

inline constexpr size_t KEY_BYTES = 32;

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::string Sha256Hex(std::string_view bytes);

/// From the system's secure generator.
std::string RandomBytes(size_t count);

/// 128 random bits as lower-case hex digits in groups of 8-4-4-4-12.
std::string RandomIdentifier();

/// Encrypts with AES-256-GCM. The result opens only with the same key and the same `context`, so
/// a sealed value cannot be passed off as another one.
std::string Seal(std::string_view key, std::string_view context, std::string_view secret);
std::optional<std::string> Unseal(std::string_view key, std::string_view context, std::string_view sealed);

}  // namespace qf::Crypto
