/// Draws patches, as many of them in one call as their order allows.
#pragma once

#include "engine/gpu/device.h"
#include "engine/gpu/shader.h"
#include "engine/render/draw_list.h"

namespace qf {

class PatchPainter {
public:
    PatchPainter();

    void Add(gpu::Device& device, const View& view, const Patch& patch);
    /// Draws what has been added; needed before anything else is drawn.
    void Flush(gpu::Device& device, const View& view);

private:
    gpu::Shader shader;
    gpu::Geometry geometry;
    Patch batch;
};

}  // namespace qf
