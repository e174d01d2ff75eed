#include "engine/canvas_draw/atlas.h"

#include <algorithm>
#include <array>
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

/// Whole-number sums of a square's weighted channels: each channel times its alpha, and the alpha times 255.
struct alignas(16) WholeSum {
    std::array<std::uint32_t, 4> channels{};

    void Add(Color32 pixel) {
        channels[0] += static_cast<std::uint32_t>(pixel.r) * pixel.a;
        channels[1] += static_cast<std::uint32_t>(pixel.g) * pixel.a;
        channels[2] += static_cast<std::uint32_t>(pixel.b) * pixel.a;
        channels[3] += 255U * pixel.a;
    }
};

/// Floats hold every whole number up to this one. Since no weighted channel is negative, a square whose sums
/// stay within it got the same sums from floats in any order, the row by row one included.
constexpr std::uint32_t EXACT_LIMIT = 1U << 24;

/// Up to 4 halvings no sum passes `EXACT_LIMIT`; up to 8 they all fit in 32 bits.
constexpr int EXACT_LEVELS = 4;
constexpr int WHOLE_LEVELS = 8;

#ifdef __SSE2__
/// The weighted channels of the two pixels whose 16-bit channels lie side by side in `byChannel`
/// (r0 r1 g0 g1 b0 b1 a0 a1), multiplied and added in pairs, in whole numbers that cannot overflow.
__m128i WeightedPair(__m128i byChannel) {
    const __m128i keepColors = _mm_set_epi32(0, -1, -1, -1);
    const __m128i fullWeights = _mm_set_epi16(255, 255, 0, 0, 0, 0, 0, 0);
    const __m128i alphas = _mm_shuffle_epi32(byChannel, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i weights = _mm_or_si128(_mm_and_si128(byChannel, keepColors), fullWeights);
    return _mm_madd_epi16(weights, alphas);
}
#endif

/// Adds one row of each square to its sum, for squares of an even `side` that lie wholly inside the picture.
void AddInnerRow(const Color32* line, int side, std::span<WholeSum> sums) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (WholeSum& sum : sums) {
        auto* const channels = reinterpret_cast<__m128i*>(sum.channels.data());
        __m128i total = _mm_load_si128(channels);
        int column = 0;
        for (; column + 4 <= side; column += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + column));
            const __m128i low = _mm_unpacklo_epi8(four, zero);
            const __m128i high = _mm_unpackhi_epi8(four, zero);
            total = _mm_add_epi32(total, WeightedPair(_mm_unpacklo_epi16(low, high)));
            total = _mm_add_epi32(total, WeightedPair(_mm_unpackhi_epi16(low, high)));
        }
        for (; column < side; column += 2) {
            const __m128i two =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + column)), zero);
            total = _mm_add_epi32(total, WeightedPair(_mm_unpacklo_epi16(two, _mm_srli_si128(two, 8))));
        }
        _mm_store_si128(channels, total);
        line += side;
    }
#else
    for (WholeSum& sum : sums) {
        for (int column = 0; column < side; ++column) {
            sum.Add(line[column]);
        }
        line += side;
    }
#endif
}

/// A square's sum in floats, added row by row from the left: past `EXACT_LIMIT` this order is what gives the
/// rounding that big reductions always had.
Sum FloatSum(const Texture& picture, Vec2i square, int side) {
    const std::span<const Color32> pixels = picture.Pixels();
    const Vec2i last = picture.Size() - 1;
    Sum sum = NoSum();
    for (int row = 0; row < side; ++row) {
        const Color32* line =
            &pixels[static_cast<std::size_t>(std::min((square.y * side) + row, last.y)) * picture.Width()];
        for (int column = 0; column < side; ++column) {
            sum = Added(sum, line[std::min((square.x * side) + column, last.x)]);
        }
    }
    return sum;
}

/// A halved copy of a picture, `level` times over, with premultiplied alpha. Each of its pixels is the mean
/// of a square of `1 << level` pixels, each channel times its alpha and the alpha times 255; a square may
/// reach past the picture's edge, which is then repeated.
///
/// The sums are those of floats that add the pixels of each square row by row, from the left. Whole numbers
/// give them in far fewer steps as long as they stay within `EXACT_LIMIT`, as they always do up to 4
/// halvings; a square past it is added again in that order.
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
    const bool whole = level <= WHOLE_LEVELS;
    // The squares past these reach over the right edge, and repeat its pixel.
    const int inside = std::min(size.x, picture.Width() / side);
    std::vector<Color32> reduced;
    reduced.reserve(static_cast<std::size_t>(size.x) * size.y);
    std::vector<WholeSum> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(sums, WholeSum{});
        for (int row = 0; whole && row < side; ++row) {
            const Color32* line =
                &pixels[static_cast<std::size_t>(std::min((y * side) + row, last.y)) * picture.Width()];
            AddInnerRow(line, side, std::span(sums).first(inside));
            for (int x = inside; x < size.x; ++x) {
                for (int column = 0; column < side; ++column) {
                    sums[x].Add(line[std::min((x * side) + column, last.x)]);
                }
            }
        }
        for (int x = 0; x < size.x; ++x) {
            const std::array<std::uint32_t, 4>& channels = sums[x].channels;
            const bool exact = whole && (level <= EXACT_LEVELS || std::ranges::max(channels) <= EXACT_LIMIT);
            const Vec4 sum = exact ? Vec4(static_cast<float>(channels[0]), static_cast<float>(channels[1]),
                                          static_cast<float>(channels[2]), static_cast<float>(channels[3]))
                                   : Channels(FloatSum(picture, {x, y}, side));
            const glm::vec<4, std::uint8_t> mean(sum / divisor + 0.5F);
            reduced.push_back({mean.r, mean.g, mean.b, mean.a});
        }
    }
    return reduced;
}

/// `inner`, a picture of `size`, with its edge repeated once around it.
std::vector<Color32> Bordered(const std::vector<Color32>& inner, Vec2i size) {
    const Vec2i outer = size + 2 * BORDER;
    std::vector<Color32> pixels(static_cast<std::size_t>(outer.x) * outer.y);
    if (size.x <= 0 || size.y <= 0) {
        return pixels;
    }
    Color32* to = pixels.data();
    for (int y = 0; y < outer.y; ++y) {
        const Color32* from =
            &inner[static_cast<std::size_t>(std::clamp(y - BORDER, 0, size.y - 1)) * size.x];
        *to++ = from[0];
        to = std::copy(from, from + size.x, to);
        *to++ = from[size.x - 1];
    }
    return pixels;
}

}  // namespace

template <class InnerPixels>
std::optional<Rect> Atlas::Keep(const std::shared_ptr<const void>& source, int level, std::uint32_t revision,
                                Vec2 size, InnerPixels innerPixels) {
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
        const std::vector<Color32> pixels = Bordered(innerPixels(inner), inner);
        page.Write(entry.corner, outer, pixels.data());
        entry.revision = revision;
    }
    return Rect{Vec2(entry.corner + BORDER) / Vec2(SIDE), size / Vec2(SIDE)};
}

std::optional<Rect> Atlas::Find(const Ref<Texture>& picture, int level) {
    const Vec2 size = Vec2(picture->Size()) / static_cast<float>(1 << level);
    return Keep(picture, level, picture->Revision(), size,
                [&](Vec2i inner) { return Reduced(*picture, level, inner); });
}

std::optional<Rect> Atlas::Find(const std::shared_ptr<const GlyphImage>& glyph) {
    return Keep(glyph, 0, 0, Vec2(glyph->width, glyph->height), [&](Vec2i) {
        std::vector<Color32> pixels(glyph->distances.size());
        std::ranges::transform(glyph->distances, pixels.begin(),
                               [](std::uint8_t distance) { return Color32{.a = distance}; });
        return pixels;
    });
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
