// Enumerators as files, messages and text keys spell them.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace qf {

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

/// The enumerator's name, or its number when the enumeration has no such value.
template <class Enum>
std::string EnumNameOrNumber(Enum value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// Unlike `ParseEnum`, this minds the letter case.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const auto found = std::ranges::find(ENUM_NAMES<Enum>, name);
    if (name.empty() || found == ENUM_NAMES<Enum>.end()) {
        return std::nullopt;
    }
    return static_cast<Enum>(found - ENUM_NAMES<Enum>.begin());
}

}  // namespace qf
