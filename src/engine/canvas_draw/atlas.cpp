#include "engine/canvas_draw/atlas.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "engine/assets/premultiply.h"

namespace qf {
namespace {

/// Each picture's edge is repeated around it, so that filtering never reads a neighbour.
constexpr int BORDER = 1;

/// Shelves come in few heights, so that pictures of like size share them.
constexpr int SHELF_STEP = 16;

#ifdef __SSE2__
/// The four channels of a sum in one register.
struct Sum {
    __m128 lanes;
};

Sum NoSum() {
    return {_mm_setzero_ps()};
}

/// The pixel's channels times its alpha, and its alpha times 255, added to the sum.
Sum Added(Sum sum, Color32 pixel) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &pixel, sizeof bits);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide =
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), zero), zero);
    const __m128 channels = _mm_cvtepi32_ps(wide);
    const __m128 alpha = _mm_shuffle_ps(channels, channels, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 colorLanes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 weights = _mm_or_ps(_mm_and_ps(colorLanes, channels), _mm_set_ps(255, 0, 0, 0));
    return {_mm_add_ps(sum.lanes, _mm_mul_ps(weights, alpha))};
}

Vec4 Channels(Sum sum) {
    Vec4 channels;
    _mm_storeu_ps(&channels.x, sum.lanes);
    return channels;
}
#else
using Sum = Vec4;

Sum NoSum() {
    return Vec4(0);
}

Sum Added(Sum sum, Color32 pixel) {
    return sum + (Vec4(pixel.r, pixel.g, pixel.b, 255) * static_cast<float>(pixel.a));
}

Vec4 Channels(Sum sum) {
    return sum;
}
#endif

/// A halved copy of a picture, `level` times over, with premultiplied alpha. Each of its pixels is the mean
/// of a square of `1 << level` pixels, each channel times its alpha and the alpha times 255; a square may
/// reach past the picture's edge, which is then repeated.
///
/// Floats add the pixels of each square row by row, from the left. Up to 4 halvings every sum they reach is a
/// whole number that they hold exactly; past that, this order is what gives the rounding that big reductions
/// always had.
std::vector<Color32> Reduced(const Texture& picture, int level, Vec2i size) {
    if (level == 0) {
        std::vector<Color32> premultiplied(picture.Pixels().size());
        Premultiply(picture.Pixels(), premultiplied.data());
        return premultiplied;
    }
    const int side = 1 << level;
    const std::span<const Color32> pixels = picture.Pixels();
    const Vec2i last = picture.Size() - 1;
    const auto divisor = static_cast<float>(255 * side * side);
    std::vector<Color32> reduced;
    reduced.reserve(static_cast<std::size_t>(size.x) * size.y);
    std::vector<Sum> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(sums, NoSum());
        // Neighbouring squares take turns, so that no sum waits for the one before it.
        for (int row = 0; row < side; ++row) {
            const Color32* line =
                &pixels[static_cast<std::size_t>(std::min((y * side) + row, last.y)) * picture.Width()];
            for (int column = 0; column < side; ++column) {
                for (int x = 0; x < size.x; ++x) {
                    sums[x] = Added(sums[x], line[std::min((x * side) + column, last.x)]);
                }
            }
        }
        for (const Sum& sum : sums) {
            const glm::vec<4, std::uint8_t> mean(Channels(sum) / divisor + 0.5F);
            reduced.push_back({mean.r, mean.g, mean.b, mean.a});
        }
    }
    return reduced;
}

}  // namespace

template <class PixelAt>
std::optional<Rect> Atlas::Keep(const std::shared_ptr<const void>& source, int level, std::uint32_t revision,
                                Vec2 size, PixelAt pixelAt) {
    const Vec2i inner(glm::ceil(size));
    const Vec2i outer = inner + 2 * BORDER;
    Entry& entry = entries[{source.get(), level}];
    const bool isNew = entry.source.expired();
    if (isNew) {
        const std::optional<Vec2i> corner = Allocate(outer);
        if (!corner) {
            return std::nullopt;
        }
        entry = {source, revision, *corner};
    }
    if (isNew || entry.revision != revision) {
        std::vector<Color32> pixels;
        pixels.reserve(static_cast<std::size_t>(outer.x) * outer.y);
        for (int y = 0; y < outer.y; ++y) {
            for (int x = 0; x < outer.x; ++x) {
                pixels.push_back(pixelAt(glm::clamp(Vec2i(x, y) - BORDER, Vec2i(0), inner - 1)));
            }
        }
        page.Write(entry.corner, outer, pixels.data());
        entry.revision = revision;
    }
    return Rect{Vec2(entry.corner + BORDER) / Vec2(SIDE), size / Vec2(SIDE)};
}

std::optional<Rect> Atlas::Find(const Ref<Texture>& picture, int level) {
    const Vec2 size = Vec2(picture->Size()) / static_cast<float>(1 << level);
    std::vector<Color32> reduced;
    const Vec2i inner(glm::ceil(size));
    return Keep(picture, level, picture->Revision(), size, [&](Vec2i at) {
        if (reduced.empty()) {
            reduced = Reduced(*picture, level, inner);
        }
        return reduced[(static_cast<std::size_t>(at.y) * inner.x) + at.x];
    });
}

std::optional<Rect> Atlas::Find(const std::shared_ptr<const GlyphImage>& glyph) {
    return Keep(glyph, 0, 0, Vec2(glyph->width, glyph->height),
                [&](Vec2i at) { return Color32{.a = glyph->distances[at.y * glyph->width + at.x]}; });
}

void Atlas::Clear() {
    entries.clear();
    shelves.clear();
    usedHeight = 0;
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& row) { return row.height == height && row.cursor.x + size.x <= SIDE; });
    if (shelf == shelves.end()) {
        if (usedHeight + height > SIDE) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {{0, usedHeight}, height});
        usedHeight += height;
    }
    const Vec2i corner = shelf->cursor;
    shelf->cursor.x += size.x;
    return corner;
}

}  // namespace qf
