/// One typeface: shapes characters into glyphs and draws glyphs as distance fields. All measures are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace qf {

/// The distance field of a glyph, row 0 at the bottom. Empty for a glyph without ink.
struct GlyphImage {
    static constexpr int PIXELS_PER_EM = 48;

    /// How far from the edge, in pixels, distances are known; this limits the width of outlines.
    static constexpr int SPREAD = 10;

    int width = 0;
    int height = 0;
    Vec2 origin;  ///< Of the bottom left corner from the pen, in pixels.
    std::vector<uint8_t> distances;
};

struct ShapedGlyph {
    uint32_t id = 0;
    size_t cluster = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset;
};

class Font {
public:
    /// Takes the bytes of a TrueType or OpenType file; throws when they are neither.
    explicit Font(std::string bytes);
    ~Font();

    static Ref<Font> FromAsset(const AssetFile& file);

    bool Has(char32_t character) const;

    /// Shapes the characters from `begin` to `end`, with the rest of the text as their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t begin, size_t end) const;

    /// Drawn at the first call, then kept.
    const std::shared_ptr<const GlyphImage>& ImageOf(uint32_t glyph) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace qf
