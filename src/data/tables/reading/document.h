// What both ways of reading a table file share: the parsed tree, scalars, sequences and fatal errors.
#pragma once

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/tables/enum_text.h"
#include "data/tables/table_files.h"

namespace qf::table {

struct Document {
    YAML::Node root;
    SkippedRows& skipped;
};

/// Prefixes a message with the node's line.
std::string AtLine(const YAML::Node& node, const std::string& message);

/// Ends the reading of the file.
[[noreturn]] void Reject(const YAML::Node& node, const std::string& reason);

/// The value of a key; nothing when the key is absent or has no value. Rejects anything but a mapping.
std::optional<YAML::Node> Child(const YAML::Node& mapping, std::string_view key);

/// Rejects anything but a sequence.
std::vector<YAML::Node> Elements(const YAML::Node& sequence);

/// A text, flag or decimal number; nothing when the node is not one. Floats are never rounded twice.
template <class T>
std::optional<T> TryScalar(const YAML::Node& node) {
    if (!node.IsScalar()) {
        return std::nullopt;
    }
    const std::string& text = node.Scalar();
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string word = ToLowerAscii(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
        const char* last = text.data() + text.size();
        T number{};
        const auto [end, error] = std::from_chars(first, last, number);
        return error == std::errc{} && end == last && std::isfinite(number) ? std::optional(number)
                                                                            : std::nullopt;
    }
}

template <class T>
T Scalar(const YAML::Node& node) {
    std::optional<T> value = TryScalar<T>(node);
    if (!value) {
        Reject(node,
               node.IsScalar() ? "unexpected value \"" + node.Scalar() + "\"" : "expected a single value");
    }
    return std::move(*value);
}

template <class T>
std::vector<T> Scalars(const YAML::Node& sequence) {
    std::vector<T> values;
    for (const YAML::Node& element : Elements(sequence)) {
        values.push_back(Scalar<T>(element));
    }
    return values;
}

/// Adds the row that was read from `node`, and rejects a repeated key.
template <class Key, class Row>
void AddRow(KeyedTable<Key, Row>& rows, std::type_identity_t<Key> key, const Row& row,
            const YAML::Node& node) {
    if (!rows.TryAdd(std::move(key), row)) {
        Reject(node, "the key of this row is repeated");
    }
}

}  // namespace qf::table
