/*
 * Turns hex digits into colours and counts of seconds into times or texts. Hex that cannot be read
 * becomes 0 and raises no error.
 */
#include "core/loading/format.h"

namespace qf::Utility {
namespace {

uint32_t ParseHexOrZero(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    // For blank text the search finds nothing, and npos + 1 wraps to 0, so an empty text is left,
    // which parses to 0.
    text = text.substr(0, text.find_last_not_of(SPACE) + 1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // The digits must reach the end: "12G" gives 0, not 0x12.
    return error == std::errc() && end == text.end() ? value : 0;
}

}  // namespace

std::string ConvertCapitalizeString(std::string_view text) {
    return text.empty() ? std::string() : ToUpperAscii(text.substr(0, 1)).append(text.substr(1));
}

Color HtmlColorToColor(std::string_view data) {
    constexpr std::size_t DIGITS_WITHOUT_ALPHA = 6;
    uint32_t rgba = ParseHexOrZero(data);
    if (data.size() <= DIGITS_WITHOUT_ALPHA) {
        // Makes a colour without alpha opaque: "FF8000" becomes 0xFF8000FF, whose top byte is red.
        rgba = rgba << 8U | 0xFFU;
    }
    const auto byte = [rgba](unsigned index) { return static_cast<uint8_t>(rgba >> (8 * index)); };
    return Color::From({byte(3), byte(2), byte(1), byte(0)});
}

std::optional<WallTime> ConvertSecondToDateTime(int seconds) {
    return seconds > 0 ? std::optional(ConvertSecondToDateTimeNotNullable(seconds)) : std::nullopt;
}

WallTime ConvertSecondToDateTimeNotNullable(int seconds) {
    return Time::Utc() + std::chrono::seconds(seconds);
}

std::string ConvertSecondToTimeFormat(uint32_t seconds) {
    const WallTime time{std::chrono::seconds(seconds)};
    return FormatArg(Time::ToLocal(time)).ToString(R"(yyyy-MM-dd hh\:mm\:ss tt)");
}

}  // namespace qf::Utility
