/// One large texture that collects the small pictures and the glyphs in use, so that they draw together.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/gpu/gpu_texture.h"
#include "engine/text/font.h"

namespace qf {

class Atlas {
public:
    /// Larger pictures are drawn from textures of their own.
    static constexpr int LONGEST_SIDE = 640;

    /// Where a picture lies, in texture coordinates; it is added if need be. Nothing when there is no room.
    /// `level` says how many times the picture is halved.
    std::optional<Rect> Find(const Ref<Texture>& picture, int level);
    std::optional<Rect> Find(const std::shared_ptr<const GlyphImage>& glyph);

    /// Makes room by forgetting everything.
    void Clear();

    gpu::GpuTexture& Page() { return page; }

private:
    static constexpr int SIDE = 4096;

    struct Entry {
        std::weak_ptr<const void> source;
        std::uint32_t revision = 0;
        Vec2i corner;
    };

    /// A row of the page, filled from the left.
    struct Shelf {
        Vec2i cursor;
        int height = 0;
    };

    /// `innerPixels(size)` gives the picture's pixels row by row, and is called only when they are written.
    template <class InnerPixels>
    std::optional<Rect> Keep(const std::shared_ptr<const void>& source, int level, std::uint32_t revision,
                             Vec2 size, InnerPixels innerPixels);
    std::optional<Vec2i> Allocate(Vec2i size);

    gpu::GpuTexture page{{SIDE, SIDE}, gpu::GpuTexture::Format::Rgba};
    std::map<std::pair<const void*, int>, Entry> entries;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
};

}  // namespace qf
