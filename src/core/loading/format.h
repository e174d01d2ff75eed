/// Numbers, colours and times as texts, and back.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/enum_text.h"
#include "engine/base/composite_format.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace qf::Utility {

/// "1,234,567"
std::string NumberFormat(std::integral auto number) {
    return FormatArg(number).ToString("N0");
}

/// Takes an exact name or a number; anything else is logged as an error and gives the zero value.
template <class T>
T ConvertStringToEnum(std::string_view text) {
    if (const std::optional<T> named = EnumFromName<T>(text)) {
        return *named;
    }
    std::underlying_type_t<T> number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        Log::Error("\"{}\" is no {}", text, TypeName(typeid(T)));
        return T{};
    }
    return static_cast<T>(number);
}

std::string ConvertCapitalizeString(std::string_view text);

/// "RRGGBB" or "RRGGBBAA", without a "#". Anything else reads as the number 0.
Color HtmlColorToColor(std::string_view data);

/// That many seconds from now; none for 0 or less.
std::optional<WallTime> ConvertSecondToDateTime(int seconds);
WallTime ConvertSecondToDateTimeNotNullable(int seconds);

/// Seconds since 1970 as the local "2030-01-09 03:04:05 PM".
std::string ConvertSecondToTimeFormat(uint32_t seconds);

}  // namespace qf::Utility
