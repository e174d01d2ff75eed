/// The names of a scoped enumeration's values (0 to 31), taken from the compiler so that they cannot drift.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace qf {
namespace detail {

template <auto VALUE>
constexpr std::string_view EnumeratorName() {
    // "... [with auto VALUE = qf::Fill::Radial; ...]"; a number without a name reads "(qf::Fill)7".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = ") + std::string_view("VALUE = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, std::size_t... VALUES>
constexpr auto EnumeratorNames(std::index_sequence<VALUES...>) {
    return std::array{EnumeratorName<static_cast<Enum>(VALUES)>()...};
}

std::optional<std::size_t> FindEnumerator(std::span<const std::string_view> names, std::string_view text);

}  // namespace detail

/// Indexed by value; empty where a value has no name.
template <class Enum>
inline constexpr auto ENUM_NAMES = detail::EnumeratorNames<Enum>(std::make_index_sequence<32>());

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<Enum>.size() ? ENUM_NAMES<Enum>[index] : std::string_view();
}

/// Ignores letter case, hyphens and underscores, so "top-left" names `TopLeft`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const auto index = detail::FindEnumerator(ENUM_NAMES<Enum>, text);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace qf
