/// The typefaces that texts are set in, in the order in which they are asked for a character.
#pragma once

#include <vector>

#include "engine/text/font.h"

namespace qf {

struct FontFamily {
    std::vector<Ref<Font>> regular;
    std::vector<Ref<Font>> bold;

    /// The game's fonts, loaded at the first call.
    static const FontFamily& Default();

    /// The first font that has the character, else the first of all; null only when there are no fonts.
    const Font* Pick(char32_t character, bool isBold) const;
};

}  // namespace qf
