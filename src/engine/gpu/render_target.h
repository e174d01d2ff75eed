#pragma once

#include <glm/vec2.hpp>

#include "engine/gpu/gl_object.h"
#include "engine/gpu/gpu_texture.h"

namespace qf::gpu {

/// Somewhere to draw: a texture, multisampled memory or the window.
class RenderTarget {
public:
    /// Draws into `texture`, which must outlive the target.
    explicit RenderTarget(const GpuTexture& texture);
    /// Colour with `samples` a pixel, to be resolved by `CopyTo`.
    static RenderTarget Multisampled(glm::ivec2 size, int samples);
    static RenderTarget Window(glm::ivec2 size);

    void AddDepth();

    /// Makes it the target of drawing, all of it.
    void Bind() const;
    /// Copies the colour to a target of the same size.
    void CopyTo(const RenderTarget& other) const;
    /// Fills `pixels` with RGBA bytes, row 0 at the bottom.
    void Read(void* pixels) const;

    glm::ivec2 Size() const { return size; }

private:
    RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {}
    GlObject AttachMemory(unsigned attachment, unsigned format) const;

    GlObject framebuffer;
    GlObject color;
    GlObject depth;
    glm::ivec2 size;
    int samples = 0;
};

}  // namespace qf::gpu
