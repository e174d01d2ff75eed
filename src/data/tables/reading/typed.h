// Typed reading: a record lists its keys once, in a Describe overload, and any wrong value ends the file.
#pragma once

#include <algorithm>

#include "data/tables/reading/document.h"

namespace qf::table {

/// What becomes of a key that no field has.
enum class Keys { LENIENT, STRICT };

template <class T>
T ReadTyped(const YAML::Node& node, Keys keys);

/// Fills the fields of one record from a mapping.
class RecordFields {
public:
    RecordFields(const YAML::Node& mapping, Keys keys) : mapping(mapping), keys(keys) {}

    /// An absent key leaves the field as it is.
    template <class T>
    void operator()(std::string_view key, T& field) {
        known.push_back(key);
        if (const std::optional<YAML::Node> value = Child(mapping, key)) {
            field = ReadTyped<T>(*value, keys);
        }
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        if (!Child(mapping, key)) {
            Reject(mapping, "\"" + std::string(key) + "\" is missing");
        }
        (*this)(key, field);
    }

    void RejectUnknownKeys() const {
        for (const auto& entry : mapping) {
            if (std::ranges::find(known, entry.first.Scalar()) == known.end()) {
                Reject(entry.first, "unknown key \"" + entry.first.Scalar() + "\"");
            }
        }
    }

private:
    YAML::Node mapping;
    Keys keys;
    std::vector<std::string_view> known;
};

void Describe(RecordFields& fields, Reward& reward);
void Describe(RecordFields& fields, wire::CatAppearance& appearance);

template <class T>
void ReadInto(const YAML::Node& node, Keys keys, std::vector<T>& list) {
    for (const YAML::Node& element : Elements(node)) {
        list.push_back(ReadTyped<T>(element, keys));
    }
}

template <class T>
void ReadInto(const YAML::Node& node, Keys keys, std::optional<T>& value) {
    value = ReadTyped<T>(node, keys);
}

template <class T>
void ReadInto(const YAML::Node& node, Keys keys, KeyedTable<std::string, T>& rows) {
    if (!node.IsMap()) {
        Reject(node, "expected a mapping");
    }
    for (const auto& entry : node) {
        AddRow(rows, Scalar<std::string>(entry.first), ReadTyped<T>(entry.second, keys), entry.first);
    }
}

template <class T>
void ReadInto(const YAML::Node& node, Keys keys, T& value) {
    if constexpr (std::is_enum_v<T>) {
        const std::optional<T> named = ParseEnum<T>(Scalar<std::string>(node));
        value = named ? *named : static_cast<T>(Scalar<int>(node));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        value = Scalar<T>(node);
    } else {
        RecordFields fields(node, keys);
        Describe(fields, value);
        if (keys == Keys::STRICT) {
            fields.RejectUnknownKeys();
        }
    }
}

template <class T>
T ReadTyped(const YAML::Node& node, Keys keys) {
    T value{};
    ReadInto(node, keys, value);
    return value;
}

/// Reads a sequence of records into a table, each under its `key` field.
template <class Key, class Row, class KeyField>
void ReadKeyed(const Document& document, Keys keys, KeyField key, KeyedTable<Key, Row>& rows) {
    for (const YAML::Node& node : Elements(document.root)) {
        const Row row = ReadTyped<Row>(node, keys);
        AddRow(rows, row.*key, row, node);
    }
}

}  // namespace qf::table
