/*
 * Splits a styled text into runs of one font and size, shapes each run and gathers its glyphs into
 * clusters. Control characters get clusters without glyphs, so line feeds remain for the layout to
 * find. A second pass then gives each cluster the style and line breaking facts of its character.
 */
#include "engine/text/shaped_text.h"

#include <unicode/uchar.h>

#include "engine/text/line_breaks.h"

namespace qf {
namespace {

/// Null for control characters, which take no room.
const Font* FontAt(const StyledText& text, size_t index, const FontFamily& fonts) {
    const char32_t character = text.characters[index];
    const bool isControl = u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
    return isControl ? nullptr : fonts.Pick(character, text.styles[index].bold);
}

void AppendRun(ShapedText& shaped, const StyledText& text, const Font& font, size_t begin, size_t end) {
    const float size = text.styles[begin].size;
    for (const ShapedGlyph& glyph : font.Shape(text.characters, begin, end)) {
        // Neighbouring glyphs that name the same character, such as a letter and its mark, share a
        // cluster.
        if (shaped.clusters.empty() || shaped.clusters.back().character != glyph.cluster) {
            shaped.clusters.push_back({.character = glyph.cluster, .firstGlyph = shaped.glyphs.size()});
        }
        ShapedText::Cluster& cluster = shaped.clusters.back();
        // The width so far serves as the pen: after an advance of 0.5 at size 32, the next glyph
        // of the cluster is shifted by 16.
        shaped.glyphs.push_back({&font, glyph.id, glyph.offset * size + Vec2(cluster.width, 0)});
        cluster.endGlyph = shaped.glyphs.size();
        cluster.width += glyph.advance * size;
    }
}

}  // namespace

ShapedText ShapeText(const StyledText& text, const FontFamily& fonts) {
    const size_t count = text.characters.size();
    ShapedText shaped{.characterCount = count};
    for (size_t begin = 0, end = 0; begin < count; begin = end) {
        const Font* font = FontAt(text, begin, fonts);
        end = begin + 1;
        if (!font) {
            shaped.clusters.push_back({.character = begin});
            continue;
        }
        // Colour and italic may change within a run, as neither affects the choice of font or the
        // scaling.
        while (end < count && FontAt(text, end, fonts) == font &&
               text.styles[end].size == text.styles[begin].size) {
            ++end;
        }
        AppendRun(shaped, text, *font, begin, end);
    }

    const std::vector<bool> breaks = FindLineBreaks(text.characters);
    for (ShapedText::Cluster& cluster : shaped.clusters) {
        const char32_t character = text.characters[cluster.character];
        cluster.style = text.styles[cluster.character];
        cluster.isSpace = u_isWhitespace(static_cast<UChar32>(character));
        cluster.isLineFeed = character == U'\n';
        cluster.mayBeginLine = breaks[cluster.character];
    }
    return shaped;
}

}  // namespace qf
