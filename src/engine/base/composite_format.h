/// Formatting for texts that come from tables: "{0}", "{0,-8}", "{0:N0}", "{0:yyyy-MM-dd}".
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/clock.h"

namespace qf {

/// One argument of a composite format: a text, a number or a date.
class FormatArg {
public:
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::signed_integral auto number) : value(std::int64_t{number}) {}
    FormatArg(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(DateTime date) : value(date) {}

    /// Numbers take "N2", "F1", "D3", "X2" and pictures such as "00" or "0.##"; dates take the usual
    /// letters (yyyy MM dd HH hh mm ss fff tt, whose marks are the system's), with quotes or a backslash
    /// around literal text.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime> value;
};

using FormatArgs = std::vector<FormatArg>;

/// The marks of the morning and the afternoon that "tt" writes.
struct DayPeriods {
    std::string am;
    std::string pm;

    bool operator==(const DayPeriods&) const = default;
};

/// Those of a POSIX locale name such as "ja_JP.UTF-8"; "AM" and "PM" where the name is unknown or malformed.
DayPeriods DayPeriodsOf(std::string_view localeName);

/// Those of the locale that the environment sets for times (LC_ALL, else LC_TIME, else LANG).
DayPeriods SystemDayPeriods();

/// Throws when the format is malformed or names an argument that is not there.
std::string CompositeFormat(std::string_view format, const FormatArgs& args);

}  // namespace qf
