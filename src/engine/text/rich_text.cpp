/*
 * Turns markup into characters with one style each by scanning from the left. A well-formed tag
 * changes the set of open tags; any other stretch is decoded and appended in the style those tags
 * give at that point. Bold and italic are counted while colours and sizes are stacked, so closing
 * a nested tag brings back the enclosing value.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace qf {
namespace {

// Counts both angle brackets. A '<' whose '>' lies further on is text.
constexpr size_t LONGEST_TAG = 32;
constexpr float LARGEST_SIZE = 500;
constexpr std::string_view WORD_JOINER = "\u2060";

// A percentage is of the base size, not of an enclosing size tag: "50%" on a base of 32 gives 16.
// Only whole numbers parse, so "1.5" is refused, while 0 and 900 are pulled to 1 and 500.
std::optional<float> ParseTagSize(std::string_view text, float baseSize) {
    float unit = 1;
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        unit = baseSize / 100;
    }
    int number = 0;
    const char* last = text.data() + text.size();
    // The parse is bounded by `last`, so the text needs no terminator.
    const auto [end, error] =
        std::from_chars(text.data(), last, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return std::clamp(static_cast<float>(number) * unit, 1.0F, LARGEST_SIZE);
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base) : base(base) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    CharacterStyle Style() const {
        return {
            .bold = base.bold || bold > 0,
            .italic = base.italic || italic > 0,
            .size = sizes.empty() ? base.size : sizes.back(),
            .color = colors.empty() ? base.color : colors.back(),
        };
    }

private:
    bool Open(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
            return true;
        }
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag; the prefix checks
        // below then refuse it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            return Push(colors, Color::Parse(value));
        }
        return tag.starts_with("size=") && Push(sizes, ParseTagSize(value, base.size));
    }

    bool Close(std::string_view name) {
        if (name == "b" || name == "i") {
            int& depth = name == "b" ? bold : italic;
            // A stray closing tag must not take the count below zero, or the next opening tag
            // would have no effect.
            depth = std::max(depth - 1, 0);
            return true;
        }
        if (name == "color" && !colors.empty()) {
            colors.pop_back();
        } else if (name == "size" && !sizes.empty()) {
            sizes.pop_back();
        }
        return name == "color" || name == "size";
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    CharacterStyle base;
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

void Append(StyledText& styled, std::string_view text, const CharacterStyle& style) {
    styled.characters += DecodeUtf8(text);
    // Styles only the new characters and keeps both sequences equally long, as ShapeText indexes
    // them together.
    styled.styles.resize(styled.characters.size(), style);
}

}  // namespace

StyledText PlainText(std::string_view text, const CharacterStyle& style) {
    StyledText styled;
    Append(styled, text, style);
    return styled;
}

StyledText ParseRichText(std::string_view markup, const CharacterStyle& base) {
    StyledText styled;
    OpenTags tags(base);
    while (!markup.empty()) {
        const size_t close = markup.starts_with('<') ? markup.substr(0, LONGEST_TAG).find('>') : markup.npos;
        if (close != markup.npos && tags.Apply(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
            continue;
        }
        // Searching from 1 takes a leading '<' that opens no tag as text, so each round consumes
        // at least one byte.
        const std::string_view words = markup.substr(0, markup.find('<', 1));
        Append(styled, words, tags.Style());
        markup.remove_prefix(words.size());
    }
    return styled;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<') {
            // The invisible joiner becomes part of the tag's name, so "<b>" no longer matches any
            // tag.
            escaped += WORD_JOINER;
        }
    }
    return escaped;
}

}  // namespace qf
