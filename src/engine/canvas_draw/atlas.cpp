#include "engine/canvas_draw/atlas.h"

#include <algorithm>
#include <glm/common.hpp>
#include <span>

namespace qf {
namespace {

/// Each picture's edge is repeated around it, so that filtering never reads a neighbour.
constexpr int BORDER = 1;

/// Shelves come in few heights, so that pictures of like size share them.
constexpr int SHELF_STEP = 16;

/// Up to this many halvings, whole numbers add up every channel of a square exactly, as floats do too. Past
/// it, floats are added in the same order as always, so that big reductions round as they did.
constexpr int EXACT_LEVELS = 4;

/// The channels of a square of pixels, each times its alpha, and the alpha times 255; the square's side is
/// `1 << level`, and it may reach past the picture's edge, which is then repeated.
template <class Sum>
Sum SumOfSquare(const Texture& picture, Vec2i at, int level) {
    using Weight = typename Sum::value_type;
    const int side = 1 << level;
    const std::span<const Color32> pixels = picture.Pixels();
    const Vec2i last = picture.Size() - 1;
    Sum sum(0);
    for (int y = 0; y < side; ++y) {
        const Color32* row =
            &pixels[static_cast<std::size_t>(std::min((at.y * side) + y, last.y)) * picture.Width()];
        for (int x = 0; x < side; ++x) {
            const Color32 pixel = row[std::min((at.x * side) + x, last.x)];
            sum += Sum(pixel.r, pixel.g, pixel.b, 255) * static_cast<Weight>(pixel.a);
        }
    }
    return sum;
}

/// The premultiplied average of the square of pixels that one pixel of a halved copy stands for.
Color32 Reduce(const Texture& picture, Vec2i at, int level) {
    const int side = 1 << level;
    const Vec4 sum = level <= EXACT_LEVELS ? Vec4(SumOfSquare<glm::uvec4>(picture, at, level))
                                           : SumOfSquare<Vec4>(picture, at, level);
    const glm::vec<4, std::uint8_t> mean(sum / static_cast<float>(255 * side * side) + 0.5F);
    return {mean.r, mean.g, mean.b, mean.a};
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
        pixels.reserve(static_cast<std::size_t>(outer.x * outer.y));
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
    return Keep(picture, level, picture->Revision(), size,
                [&](Vec2i at) { return Reduce(*picture, at, level); });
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
