/// Turns a record into text for the preference store, and back.
#pragma once

#include <cereal/archives/binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/saved_data/stored_text.h"

/// A record lists its fields for the serialiser, which its own header need not include:
/// `template <class Archive> void serialize(Archive& archive) { archive(type, name); }`
namespace qf::Vusk::Serialize {

/// Reads cereal's binary form, but refuses a length that the remaining bytes cannot hold:
/// cereal's own reader would allocate whatever a damaged record asks for.
class RecordReader : public cereal::InputArchive<RecordReader, cereal::AllowEmptyClassElision> {
public:
    explicit RecordReader(std::string_view bytes) : InputArchive(this), rest(bytes) {}

    void Require(uint64_t size) const {
        if (size > rest.size()) {
            throw cereal::Exception("The record is cut short");
        }
    }

    void Read(void* target, size_t size) {
        Require(size);
        rest.remove_prefix(rest.copy(static_cast<char*>(target), size));
    }

    bool IsAtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

template <typename T>
requires std::is_arithmetic_v<T>
void load(RecordReader& reader, T& number) {
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t byte = 0;
        reader.Read(&byte, sizeof byte);
        number = byte != 0;
    } else {
        reader.Read(&number, sizeof number);
    }
}

template <typename T>
void load(RecordReader& reader, cereal::BinaryData<T>& block) {
    reader.Read(block.data, block.size);
}

template <typename T>
void load(RecordReader& reader, cereal::SizeTag<T>& length) {
    reader(length.size);
    reader.Require(length.size);
}

template <typename T>
std::string Encode(const T& root, bool compression = true) {
    std::ostringstream bytes;
    cereal::BinaryOutputArchive writer(bytes);
    writer(root);
    return ToStoredText(bytes.view(), compression);
}

/// Nothing when `data` is not the stored text of a T.
template <typename T>
std::optional<T> Decode(std::string_view data, bool compression = true) {
    const auto bytes = FromStoredText(data, compression);
    if (!bytes) {
        return std::nullopt;
    }
    try {
        T root{};
        RecordReader reader(*bytes);
        reader(root);
        return reader.IsAtEnd() ? std::optional<T>(std::move(root)) : std::nullopt;
    } catch (const cereal::Exception&) {
        return std::nullopt;
    }
}

}  // namespace qf::Vusk::Serialize

template <>
struct cereal::traits::detail::get_output_from_input<qf::Vusk::Serialize::RecordReader> {
    using type = cereal::BinaryOutputArchive;
};
