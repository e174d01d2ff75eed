/*
 * Opens one font file with two libraries: HarfBuzz turns text into glyph ids and positions in ems,
 * and FreeType draws those glyphs. Both read the same bytes, which `Face` keeps for as long as
 * they are open. `ImageOf` draws a glyph enlarged, turns it into a distance field, shrinks that
 * and caches it. Though const, it changes the cache and FreeType's glyph slot, so calls on one
 * font must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/text/distance_field.h"

namespace qf {
namespace {

/// Glyphs are drawn this many times larger than their fields, which keeps curves smooth when enlarged.
constexpr int OVERSAMPLING = 2;

// The deleter is an empty type that converts to the function `Free`, so the pointer takes no extra
// room.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

int DivideRoundingUp(unsigned value, int divisor) {
    return (static_cast<int>(value) + divisor - 1) / divisor;
}

// `width` and `height` are those of the result; a row of `fine` has twice as many bytes.
std::vector<uint8_t> Downsample(const std::vector<uint8_t>& fine, int width, int height) {
    constexpr int SAMPLES = OVERSAMPLING * OVERSAMPLING;
    std::vector<uint8_t> coarse(fine.size() / SAMPLES);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Starting at half the divisor rounds to nearest: 10, 10, 11, 11 sum to 44 with it and
            // give 11.
            int sum = SAMPLES / 2;
            for (int sample = 0; sample < SAMPLES; ++sample) {
                const int row = y * OVERSAMPLING + sample / OVERSAMPLING;
                sum += fine[(row * width + x) * OVERSAMPLING + sample % OVERSAMPLING];
            }
            coarse[y * width + x] = static_cast<uint8_t>(sum / SAMPLES);
        }
    }
    return coarse;
}

GlyphImage DrawGlyph(FT_Face face, uint32_t glyph) {
    const bool failed =
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0;
    // Refers to the face's glyph slot, which the next load overwrites.
    const FT_Bitmap& ink = face->glyph->bitmap;
    if (failed || ink.width == 0 || ink.rows == 0) {
        return {};
    }
    constexpr int MARGIN = GlyphImage::SPREAD * OVERSAMPLING;
    const int rows = static_cast<int>(ink.rows);
    GlyphImage image;
    // With a margin of 20 on each side, ink 27 wide needs 67 fine pixels, hence 34 in the image.
    // The fine width is then 68, and the spare column stays empty.
    image.width = DivideRoundingUp(ink.width + 2 * MARGIN, OVERSAMPLING);
    image.height = DivideRoundingUp(ink.rows + 2 * MARGIN, OVERSAMPLING);
    image.origin = Vec2(face->glyph->bitmap_left - MARGIN, face->glyph->bitmap_top - rows - MARGIN) /
                   static_cast<float>(OVERSAMPLING);

    const int width = image.width * OVERSAMPLING;
    const int height = image.height * OVERSAMPLING;
    std::vector<uint8_t> coverage(static_cast<size_t>(width * height));
    for (int row = 0; row < rows; ++row) {
        // FreeType's first row is the top one, while the image starts at the bottom. Of 35 rows,
        // row 0 goes to 54 and row 34 to 20.
        const int y = MARGIN + rows - 1 - row;
        std::copy_n(ink.buffer + static_cast<std::ptrdiff_t>(row) * ink.pitch, ink.width,
                    &coverage[y * width + MARGIN]);
    }
    image.distances =
        Downsample(MakeDistanceField(coverage, width, height, MARGIN), image.width, image.height);
    return image;
}

/// Lifts a mark that lies on the mark before it. Noto Looped Thai orders its rules so that a tone mark is
/// put on the letter even when a vowel is already there.
void StackMarks(std::vector<ShapedGlyph>& glyphs, hb_font_t* shaper, float unitsPerEm) {
    constexpr float LOWEST_UPPER_MARK = 0.4F;
    constexpr float GAP = 0.04F;
    // The height that the next mark must clear. If one mark tops out at 0.80 em, this becomes
    // 0.84, and a following mark with its bottom at 0.62 is raised by 0.22. Marks lower than
    // `LOWEST_UPPER_MARK` neither move nor change it.
    float floor = 0;
    for (ShapedGlyph& glyph : glyphs) {
        hb_glyph_extents_t ink{};
        if (glyph.advance != 0 || !hb_font_get_glyph_extents(shaper, glyph.id, &ink)) {
            floor = 0;
            continue;
        }
        // HarfBuzz gives `height` as negative for ink that extends down from `y_bearing`, so the
        // sum is the bottom edge.
        const float bottom = static_cast<float>(ink.y_bearing + ink.height) / unitsPerEm + glyph.offset.y;
        if (bottom > LOWEST_UPPER_MARK) {
            glyph.offset.y += std::max(floor - bottom, 0.0F);
            floor = static_cast<float>(ink.y_bearing) / unitsPerEm + glyph.offset.y + GAP;
        }
    }
}

}  // namespace

struct Font::Face {
    // Declared first so that it is destroyed last, after the library and the shaper that read from
    // it.
    std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  // Freed with the library.
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::unordered_map<uint32_t, std::shared_ptr<const GlyphImage>> images;
};

Font::Font(std::string bytes) : face(std::make_unique<Face>(Face{.bytes = std::move(bytes)})) {
    const std::string& file = face->bytes;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the font is opened, so the throw below frees it.
    face->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &face->outlines) != 0) {
        throw std::runtime_error("not a font file");
    }
    FT_Set_Pixel_Sizes(face->outlines, 0, GlyphImage::PIXELS_PER_EM * OVERSAMPLING);

    // The blob refers to the bytes without copying them. The shaper holds its own references to
    // the blob and the tables, so these local owners may let go.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        file.data(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because destroying `face` needs the complete `Face`.
Font::~Font() = default;

Ref<Font> Font::FromAsset(const AssetFile& file) {
    return std::make_shared<Font>(file.bytes);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, size_t begin, size_t end) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    // Set before guessing, which fills in only what is unset: the script and language, but not the
    // direction.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());

    // A caret must be able to stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(face->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unitsPerEm = face->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        glyphs.push_back({
            .id = infos[index].codepoint,
            .cluster = infos[index].cluster,
            .advance = static_cast<float>(place.x_advance) / unitsPerEm,
            .offset = Vec2(place.x_offset, place.y_offset) / unitsPerEm,
        });
    }
    StackMarks(glyphs, face->shaper.get(), unitsPerEm);
    return glyphs;
}

const std::shared_ptr<const GlyphImage>& Font::ImageOf(uint32_t glyph) const {
    // Adding further glyphs leaves the returned reference valid, as the map does not move its
    // elements. A glyph without ink also gets an image, an empty one, so it is not drawn again.
    auto& image = face->images[glyph];
    if (!image) {
        image = std::make_shared<GlyphImage>(DrawGlyph(face->outlines, glyph));
    }
    return image;
}

}  // namespace qf
