/*
 * Expands texts with numbered placeholders. CompositeFormat copies plain characters and hands what
 * lies between braces to FormatItem, which splits it, lets the argument format itself and pads the
 * result. The type an argument holds picks the Format overload: numbers go through Fixed and the
 * digit helpers, dates are read in runs of equal letters, and texts ignore the pattern. The marks
 * of morning and afternoon come from ICU and stay in a cache behind a mutex.
 */
#include "engine/base/composite_format.h"

#include <fmt/format.h>
#include <unicode/dtfmtsym.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <span>

#include "engine/base/log.h"

namespace qf {
namespace {

constexpr int MAX_WIDTH = 99;

int ParseSmallNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "2x", "+2" and an empty text fail. The bound also limits
    // how much padding or how many decimals a format can ask for.
    if (error != std::errc() || end != text.data() + text.size() || number < -MAX_WIDTH ||
        number > MAX_WIDTH) {
        Fail("\"{}\" is not a valid number in a format", text);
    }
    return number;
}

std::string GroupThousands(std::string text) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the decimal point to the left, so that an insertion does not shift the places
    // still to come: "-1234567.5" becomes "-1234,567.5", then "-1,234,567.5". The strict
    // comparison avoids a comma before the first digit of "123".
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3;) {
        end -= 3;
        text.insert(end, ",");
    }
    return text;
}

std::string PadDigits(std::string text, std::size_t digits) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    const std::size_t present = std::min(text.find('.'), text.size()) - firstDigit;
    // Zeros go between the sign and the digits, and only digits before the point count: "-7.5"
    // padded to 3 gives "-007.5". The inner minimum keeps the unsigned difference from wrapping
    // when the text is already long enough.
    return text.insert(firstDigit, digits - std::min(digits, present), '0');
}

/// Halves round away from zero, as a person expects of a displayed figure.
template <class Number>
std::string Fixed(Number number, int decimals) {
    if constexpr (std::integral<Number>) {
        // Whole numbers never pass through double, which could not hold every 64-bit value; their
        // decimals are simply zeros.
        return fmt::format("{}{}{}", number, decimals > 0 ? "." : "",
                           std::string(std::max(decimals, 0), '0'));
    } else {
        const double scale = std::pow(10.0, decimals);
        // Rounding comes first because fmt alone would turn the tie 0.125 into "0.12" instead of
        // "0.13". Adding 0.0 turns a negative zero into a positive one, so -0.001 with two
        // decimals reads "0.00", not "-0.00".
        return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, std::max(decimals, 0));
    }
}

template <class Number>
std::string FormatByPicture(Number number, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point the start is clamped to the end of the picture, which leaves the fraction
    // empty; an unclamped start would make substr throw.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    std::string text = Fixed(number, static_cast<int>(fraction.size()));
    // Each '#' allows one trailing zero to go. With "0.##", 2.5 is written "2.50" and cut to
    // "2.5", while 3 goes from "3.00" to "3." and loses its point below. With "0.0#" it stays
    // "3.0".
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional) {
        text.pop_back();
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // Padding precedes grouping so that added zeros are grouped too: 12 in the picture "0,000"
    // becomes "0012", then "0,012".
    text = PadDigits(text, std::ranges::count(whole, '0'));
    return whole.find(',') == std::string_view::npos ? text : GroupThousands(text);
}

template <class Number>
std::string Format(Number number, std::string_view pattern) {
    constexpr int DEFAULT_DECIMALS = 2;
    if (pattern.empty()) {
        return fmt::format("{}", number);
    }
    const auto precision = [&](int otherwise) {
        // "N" alone takes the default, while "N0" asks for no decimals.
        return pattern.size() > 1 ? std::abs(ParseSmallNumber(pattern.substr(1))) : otherwise;
    };
    switch (std::toupper(static_cast<unsigned char>(pattern.front()))) {
        case 'N':
            return GroupThousands(Fixed(number, precision(DEFAULT_DECIMALS)));
        case 'F':
            return Fixed(number, precision(DEFAULT_DECIMALS));
        case 'D':
            return PadDigits(Fixed(number, 0), precision(0));
        case 'X':
            if constexpr (std::integral<Number>) {
                return PadDigits(fmt::format("{:X}", number), precision(0));
            }
            // Only float and double get here; whole numbers have returned above.
            Fail("only whole numbers have a hexadecimal form");
        default:
            return FormatByPicture(number, pattern);
    }
}

std::string Format(const std::string& text, std::string_view) {
    return text;
}

/// "ja_JP.UTF-8@mod" names the language and region "ja_JP"; the C locale and anything that is not a plain
/// name stand for the neutral one, which is empty.
std::string LanguageAndRegion(std::string_view localeName) {
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    const bool plain = std::ranges::all_of(localeName, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '-';
    });
    return !plain || localeName == "C" || localeName == "POSIX" ? std::string() : std::string(localeName);
}

DayPeriods LookUpDayPeriods(const std::string& languageAndRegion) {
    DayPeriods periods{"AM", "PM"};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        languageAndRegion.empty() ? icu::Locale::getRoot() : icu::Locale(languageAndRegion.c_str());
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString* found = U_SUCCESS(status) ? symbols.getAmPmStrings(count) : nullptr;
    // A failed lookup gives an empty span, so the check below leaves "AM" and "PM" in place.
    const std::span<const icu::UnicodeString> marks(
        found, found != nullptr && count > 0 ? static_cast<std::size_t>(count) : 0);
    if (marks.size() >= 2 && !marks[0].isEmpty() && !marks[1].isEmpty()) {
        // The defaults must be emptied first, because toUTF8String appends to its target. Both
        // marks are replaced together or not at all, so languages are never mixed.
        periods = {};
        marks[0].toUTF8String(periods.am);
        marks[1].toUTF8String(periods.pm);
    }
    return periods;
}

/// "t" writes the first character of the mark, "tt" the whole of it.
std::string DayPeriod(const DateTime& date, std::size_t width) {
    const DayPeriods periods = SystemDayPeriods();
    const std::string& mark = date.hour < 12 ? periods.am : periods.pm;
    if (width > 1) {
        return mark;
    }
    std::size_t end = std::min<std::size_t>(1, mark.size());
    // Takes in the UTF-8 continuation bytes, whose top bits are 10, so that a character of three
    // bytes is not cut after its first.
    while (end < mark.size() && (static_cast<unsigned char>(mark[end]) & 0xC0U) == 0x80U) {
        ++end;
    }
    return mark.substr(0, end);
}

std::string FormatDateField(const DateTime& date, char letter, std::size_t width) {
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    switch (letter) {
        case 'y':
            // The year 2030 is "30" for "yy" and "2030" for "yyyy".
            return padded(width <= 2 ? date.year % 100 : date.year);
        case 'M':
            return padded(date.month);
        case 'd':
            return padded(date.day);
        case 'H':
            return padded(date.hour);
        case 'h':
            // Maps 0 to 12, 12 to 12 and 13 to 1, as a twelve-hour dial has no zero.
            return padded((date.hour + 11) % 12 + 1);
        case 'm':
            return padded(date.minute);
        case 's':
            return padded(date.second);
        case 'f':
            // Cuts instead of rounding: 987 milliseconds give "9" for "f" and "98" for "ff".
            return fmt::format("{:03}", date.millisecond).substr(0, width);
        case 't':
            return DayPeriod(date, width);
        // Other characters, such as the separators '-' and ':', stand for themselves.
        default:
            return std::string(width, letter);
    }
}

std::string Format(const DateTime& date, std::string_view pattern) {
    if (pattern.empty()) {
        pattern = "yyyy-MM-dd HH:mm:ss";
    }
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            // The backslash takes exactly one character with it, whatever the length of the run.
            // One at the very end adds nothing, and the clamp below keeps the removal within the
            // pattern.
            length = 2;
        } else if (letter == '\'') {
            // Counts both quotes: "'at'" has length 4 and yields "at". If the closing quote is
            // absent, the text runs to the end of the pattern and the length exceeds it by one.
            length = std::min(pattern.find('\'', 1), pattern.size()) + 1;
            text += pattern.substr(1, length - 2);
        } else {
            text += FormatDateField(date, letter, length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

/// `item` is what stands between the braces: index[,alignment][:pattern].
std::string FormatItem(std::string_view item, const FormatArgs& args) {
    // Only the first colon separates, so "0:HH:mm" keeps "HH:mm" as its pattern.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const int index = ParseSmallNumber(head.substr(0, comma));
    if (index < 0 || index >= std::ssize(args)) {
        Fail("the format names argument {} of {}", index, args.size());
    }
    const std::string text = args[index].ToString(pattern);
    const int alignment = comma == std::string_view::npos ? 0 : ParseSmallNumber(head.substr(comma + 1));
    // With -8 the text stands left in a field of eight, with 8 it stands right. A longer text is
    // not cut.
    return alignment < 0 ? fmt::format("{:<{}}", text, -alignment) : fmt::format("{:>{}}", text, alignment);
}

}  // namespace

DayPeriods DayPeriodsOf(std::string_view localeName) {
    static std::mutex guard;
    static std::map<std::string, DayPeriods, std::less<>> known;
    const std::string languageAndRegion = LanguageAndRegion(localeName);
    const std::scoped_lock lock(guard);
    auto found = known.find(languageAndRegion);
    if (found == known.end()) {
        // The key is the reduced name, so "ja_JP.UTF-8" and "ja_JP" share an entry. The lock
        // covers the lookup as well as the insertion, and the caller gets a copy.
        found = known.emplace(languageAndRegion, LookUpDayPeriods(languageAndRegion)).first;
    }
    return found->second;
}

DayPeriods SystemDayPeriods() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return DayPeriodsOf(value);
        }
    }
    return DayPeriodsOf("");
}

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit([pattern](const auto& held) { return Format(held, pattern); }, value);
}

std::string CompositeFormat(std::string_view format, const FormatArgs& args) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            // Doubled braces must be tested before items, so that "{{0}}" comes out as "{0}" and
            // not as an argument.
            text += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            text += letter;
            ++at;
        } else if (const std::size_t close = format.find('}', at); letter == '{' && close != format.npos) {
            text += FormatItem(format.substr(at + 1, close - at - 1), args);
            // The loop's own increment then steps past the closing brace. As the first one ends
            // the item, a pattern cannot contain it.
            at = close;
        } else {
            Fail("unmatched brace in the format \"{}\"", format);
        }
    }
    return text;
}

}  // namespace qf
