/// Reads the markup of texts: <b>, <i>, <color=#rrggbb> (or a colour's name) and <size=n> (or n%).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qf {

struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    float size = 32;
    std::optional<Color> color;  ///< Nothing: the colour of the label.

    bool operator==(const CharacterStyle&) const = default;
};

/// Characters, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

StyledText PlainText(std::string_view text, const CharacterStyle& style);

/// Whatever isn't a well-formed tag is text; a tag that is never closed holds to the end.
StyledText ParseRichText(std::string_view markup, const CharacterStyle& base);

/// A text that looks the same but holds no tags, for putting a player's words inside markup.
std::string EscapeRichText(std::string_view text);

}  // namespace qf
