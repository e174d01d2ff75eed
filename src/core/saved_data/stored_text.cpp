#include "core/saved_data/stored_text.h"

#include <lzf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/io/crypto.h"

namespace qf::Vusk::Serialize {
namespace {

/// Room for the largest record even where compression makes it grow.
constexpr size_t MAX_BUFFER_BYTES = 2 * MAX_RECORD_BYTES;

/// A raw LZF stream stores no length, so the buffer doubles until the result fits.
std::optional<std::string> RunLzf(auto codec, std::string_view input) {
    if (input.empty() || input.size() > MAX_BUFFER_BYTES) {
        return std::nullopt;
    }
    std::string output;
    for (size_t room = 2 * input.size(); output.size() < MAX_BUFFER_BYTES; room *= 2) {
        output.resize(std::min(room, MAX_BUFFER_BYTES));
        if (const size_t size = codec(input.data(), input.size(), output.data(), output.size())) {
            output.resize(size);
            return output;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ToStoredText(std::string_view bytes, bool compression) {
    if (bytes.size() > MAX_RECORD_BYTES) {
        throw std::length_error("The record is too large to be saved");
    }
    return Crypto::ToBase64(compression ? RunLzf(lzf_compress, bytes).value_or("") : std::string(bytes));
}

std::optional<std::string> FromStoredText(std::string_view text, bool compression) {
    const auto bytes = Crypto::FromBase64(text);
    return bytes && compression ? RunLzf(lzf_decompress, *bytes) : bytes;
}

}  // namespace qf::Vusk::Serialize
