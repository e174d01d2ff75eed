#pragma once

#include <glm/vec2.hpp>

#include "engine/gpu/gl_object.h"

namespace qf::gpu {

/// How a texture is read.
struct Sampling {
    enum class Filter {
        Nearest,
        Linear,
        NearestMipmap,  ///< linear within the closest level: half the cost of `Trilinear` in software
        Trilinear,
    };

    Filter filter = Filter::Linear;
    bool repeat = false;

    bool operator==(const Sampling&) const = default;
};

/// Pixels in video memory, row 0 at the bottom.
class GpuTexture {
public:
    enum class Format { Rgba, Red };

    /// `pixels` may be null, and is tightly packed otherwise.
    GpuTexture(glm::ivec2 size, Format format, const void* pixels = nullptr);

    /// Replaces a rectangle. `rowLength` is the pixels from one row to the next, 0 when tightly packed.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const void* pixels, int rowLength = 0);
    /// Tells it that it was drawn into, so that its smaller levels are made again when needed.
    void MarkChanged() { hasMipmaps = false; }

    void Bind(int unit, Sampling sampling = {});

    glm::ivec2 Size() const { return size; }
    unsigned Name() const { return texture.Name(); }

private:
    GlObject texture{GlObject::Kind::Texture};
    glm::ivec2 size;
    Format format;
    Sampling applied;
    bool hasMipmaps = false;
};

}  // namespace qf::gpu
