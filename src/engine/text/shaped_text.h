/// A text turned into glyphs once, ready to be broken into lines of any width and size.
#pragma once

#include <vector>

#include "engine/text/font_family.h"
#include "engine/text/rich_text.h"

namespace qf {

struct ShapedText {
    /// Borrows its font from the family that the text was shaped with.
    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        Vec2 offset;  ///< From the start of its cluster.
    };

    /// A letter with its marks: the least that a line can hold or a caret can pass.
    struct Cluster {
        size_t character = 0;
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        float width = 0;
        CharacterStyle style;
        bool isSpace = false;
        bool isLineFeed = false;
        bool mayBeginLine = false;
    };

    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    size_t characterCount = 0;
};

ShapedText ShapeText(const StyledText& text, const FontFamily& fonts);

}  // namespace qf
