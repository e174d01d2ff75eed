/// Spells out records and messages as text by following their `Describe`.
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "net/wire/field.h"

namespace qf::PacketTypeConvertor {

/// Stands for any secret, whatever its length.
inline constexpr auto MASK = "****";

template <class T>
std::string FieldsToString(const T& described);

/// "Item(7, 2)".
template <class Record>
requires requires {
    Record::NAME;
}
std::string ToString(const Record& record) {
    return Record::NAME + ("(" + FieldsToString(record) + ")");
}

std::string ToString(std::integral auto number) {
    return std::to_string(number);
}

inline std::string ToString(const std::string& text) {
    return text;
}

/// "[1, 2, 3]".
template <class T>
std::string ToString(const std::vector<T>& list) {
    std::string text = "[";
    const char* separator = "";
    for (const T& element : list) {
        text.append(std::exchange(separator, ", ")).append(ToString(element));
    }
    return text + "]";
}

template <wire::Width WIDTH, class T>
std::string ToString(wire::NumberField<WIDTH, T> field) {
    return ToString(field.value);
}

template <class T>
std::string ToString(wire::SecretField<T>) {
    return MASK;
}

/// The fields of a record or a message, with commas between them.
template <class T>
std::string FieldsToString(const T& described) {
    std::string text;
    T::Describe(described, [&](const auto&... fields) {
        [[maybe_unused]] const char* separator = "";
        (text.append(std::exchange(separator, ", ")).append(ToString(fields)), ...);
    });
    return text;
}

}  // namespace qf::PacketTypeConvertor
