// Reading by hand: a row that lacks a required value is left out, and the rest of the file still counts.
#pragma once

#include <stdexcept>

#include "data/tables/reading/document.h"
#include "engine/base/log.h"

namespace qf::table {

/// Leaves out the innermost row being read; outside a row it ends the file like any other error.
class MissingValue : public std::runtime_error {
public:
    MissingValue(const YAML::Node& row, const std::string& key)
        : std::runtime_error(AtLine(row, "no usable \"" + key + "\"")) {}
};

inline YAML::Node Require(const YAML::Node& row, const std::string& key) {
    const std::optional<YAML::Node> value = Child(row, key);
    if (!value) {
        throw MissingValue(row, key);
    }
    return *value;
}

template <class T>
T Require(const YAML::Node& row, const std::string& key) {
    std::optional<T> value = TryScalar<T>(Require(row, key));
    if (!value) {
        throw MissingValue(row, key);
    }
    return std::move(*value);
}

/// `fallback` also stands in for a value that does not parse.
template <class T>
T Optional(const YAML::Node& row, std::string_view key, T fallback) {
    const std::optional<YAML::Node> value = Child(row, key);
    return value ? TryScalar<T>(*value).value_or(fallback) : fallback;
}

/// False when `read` missed a value.
template <class Read>
bool TryRow(const Document& document, Read read) {
    try {
        read();
        return true;
    } catch (const MissingValue& missing) {
        document.skipped.emplace_back(missing.what());
        return false;
    }
}

template <class Read>
void ForEachRow(const Document& document, const YAML::Node& sequence, Read read) {
    for (const YAML::Node& row : Elements(sequence)) {
        TryRow(document, [&] { read(row); });
    }
}

/// The enumerator of that exact name or number; anything else is logged and gives the first one.
template <class Enum>
Enum EnumOrZero(const std::string& text) {
    if (const std::optional<Enum> value = EnumFromName<Enum>(text)) {
        return *value;
    }
    if (const std::optional<int> number = TryScalar<int>(YAML::Node(text))) {
        return static_cast<Enum>(*number);
    }
    Log::Error("Requested value '{}' was not found.", text);
    return Enum{};
}

}  // namespace qf::table
