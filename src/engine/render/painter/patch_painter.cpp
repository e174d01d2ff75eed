/*
 * Gathers patches into one batch and draws it with a single call, for as long as texture and
 * `onTop` stay the same. `Add` keeps the patches in order, and one that differs first flushes
 * those before it. The last batch waits for a `Flush` by the caller, and is drawn with the view
 * given then.
 */
#include "engine/render/painter/patch_painter.h"

#include <cstddef>

#include "engine/gpu/texture_cache.h"
#include "engine/render/painter/shader_sources.h"

namespace qf {

PatchPainter::PatchPainter()
    : shader(shaders::PATCH_VERTEX, shaders::PATCH_FRAGMENT),
      geometry(sizeof(Patch::Vertex), {{gpu::Attribute::Type::Float, 3, offsetof(Patch::Vertex, position)},
                                       {gpu::Attribute::Type::Float, 2, offsetof(Patch::Vertex, uv)},
                                       {gpu::Attribute::Type::UnitByte, 4, offsetof(Patch::Vertex, color)}}) {
}

void PatchPainter::Add(gpu::Device& device, const View& view, const Patch& patch) {
    if (patch.texture != batch.texture || patch.onTop != batch.onTop) {
        Flush(device, view);
        batch.texture = patch.texture;
        batch.onTop = patch.onTop;
    }
    for (const std::uint32_t index : patch.indices) {
        // Indices count from the patch's own first vertex, so they are shifted by the vertices
        // already there: after 4 vertices, 0, 1, 2 become 4, 5, 6. The patch's vertices must
        // therefore be added afterwards.
        batch.indices.push_back(static_cast<std::uint32_t>(batch.vertices.size()) + index);
    }
    batch.vertices.insert(batch.vertices.end(), patch.vertices.begin(), patch.vertices.end());
}

void PatchPainter::Flush(gpu::Device& device, const View& view) {
    if (!batch.indices.empty()) {
        using Depth = gpu::DrawState::Depth;
        device.SetState({.depth = batch.onTop ? Depth::Ignore : Depth::Test});
        shader.Use();
        shader.Set("worldToClip", view.worldToClip);
        gpu::Uploaded(device, batch.texture).Bind(0, {gpu::Sampling::Filter::Trilinear});
        geometry.Upload(batch.vertices, batch.indices);
        device.Draw(geometry);
    }
    // Lets go of the texture, so the batch does not keep it alive. `onTop` stays until `Add` meets
    // a patch that differs.
    batch.texture.reset();
    batch.vertices.clear();
    batch.indices.clear();
}

}  // namespace qf
