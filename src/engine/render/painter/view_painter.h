/// Turns a draw list into an anti-aliased picture and puts that on a target.
#pragma once

#include <list>
#include <vector>

#include "engine/gpu/device.h"
#include "engine/gpu/render_target.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter/mesh_painter.h"
#include "engine/render/painter/patch_painter.h"

namespace qf {

class ViewPainter {
public:
    ViewPainter();

    /// Lays the picture over what `area` of the target holds.
    void PaintOver(gpu::Device& device, const DrawList& list, const gpu::RenderTarget& target,
                   gpu::PixelRect area);
    /// Replaces all that a texture's target holds.
    void PaintInto(gpu::Device& device, const DrawList& list, const gpu::RenderTarget& target);

private:
    struct Buffers {
        explicit Buffers(Vec2i size);

        gpu::RenderTarget multisampled;
        gpu::GpuTexture picture;
        gpu::RenderTarget resolved;
    };

    Buffers& BuffersOf(Vec2i size);
    void DrawSolids(gpu::Device& device, const View& view);
    void DrawSky(gpu::Device& device, const View& view);
    void DrawSeeThrough(gpu::Device& device, const DrawList& list);

    MeshPainter meshPainter;
    PatchPainter patchPainter;
    gpu::Shader skyShader;
    gpu::Shader copyShader;
    gpu::Geometry screen;
    /// Most recently used first.
    std::list<Buffers> buffers;
    std::vector<MeshPainter::Prepared> meshes;
};

}  // namespace qf
