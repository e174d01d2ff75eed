/*
 * Paints a view in a fixed order: solid meshes, their outlines, the sky, then see-through layers,
 * all into a multisampled target that is then copied to a plain one. PaintInto does this for a
 * target that it fills whole; PaintOver has it fill a kept picture, then lays that over an area of
 * the target with a single triangle. Both take buffers by size from one short list. The passes
 * share the `meshes` that PaintInto has prepared, so they make sense only after that step.
 */
#include "engine/render/painter/view_painter.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/render/painter/shader_sources.h"

namespace qf {
namespace {

/// In software, multisampling costs little more than a blur over the finished picture, and keeps outlines
/// whole.
constexpr int SAMPLES = 4;
// A fifth size pushes out the one that has gone unused the longest.
constexpr std::size_t BUFFER_SIZES_KEPT = 4;
/// The most pixels that a processor fills at a playable rate; a larger window shows the picture stretched.
constexpr float SOFTWARE_PIXEL_BUDGET = 1440 * 810;

/// A patch, or a surface of a mesh.
struct SeeThrough {
    int order;
    float depth;
    // Either this or `mesh` is set, never both; `material` goes with `mesh`.
    const Patch* patch;
    const MeshPainter::Prepared* mesh;
    const Material* material;
};

// Shrinks both sides by the root of budget over pixels, so that their product meets the budget and
// the proportions stay. A window of 1920 by 1080 has 2073600 pixels against 1166400, a ratio of
// 0.5625, so the factor is 0.75 and the result 1440 by 810.
Vec2i AffordableSize(gpu::Device& device, Vec2i size) {
    const float pixels = static_cast<float>(size.x) * static_cast<float>(size.y);
    if (!device.IsSoftware() || device.Surface().Window() == nullptr || pixels <= SOFTWARE_PIXEL_BUDGET) {
        return size;
    }
    return glm::ceil(Vec2(size) * std::sqrt(SOFTWARE_PIXEL_BUDGET / pixels));
}

}  // namespace

// `resolved` is built on `picture`, so `picture` must stay declared before it. What is painted
// into the one can then be sampled from the other.
ViewPainter::Buffers::Buffers(Vec2i size)
    : multisampled(gpu::RenderTarget::Multisampled(size, SAMPLES)),
      picture(size, gpu::GpuTexture::Format::Rgba),
      resolved(picture) {
    multisampled.AddDepth();
}

ViewPainter::ViewPainter()
    : skyShader(shaders::SCREEN_VERTEX, shaders::SKY_FRAGMENT),
      copyShader(shaders::SCREEN_VERTEX, shaders::COPY_FRAGMENT),
      screen(sizeof(Vec2), {{gpu::Attribute::Type::Float, 2, 0}}, gpu::Geometry::Usage::Static) {
    // The long edge runs through (1, 1), so this one triangle holds the whole unit square.
    const std::array corners{Vec2(0, 0), Vec2(0, 2), Vec2(2, 0)};
    screen.Upload(corners, std::array<std::uint32_t, 3>{0, 1, 2});
}

ViewPainter::Buffers& ViewPainter::BuffersOf(Vec2i size) {
    const auto found =
        std::ranges::find(buffers, size, [](const Buffers& kept) { return kept.picture.Size(); });
    if (found != buffers.end()) {
        // Splicing relinks the entry without moving it, so references to it stay good.
        buffers.splice(buffers.begin(), buffers, found);
        return buffers.front();
    }
    if (buffers.size() == BUFFER_SIZES_KEPT) {
        buffers.pop_back();
    }
    return buffers.emplace_front(size);
}

void ViewPainter::PaintInto(gpu::Device& device, const DrawList& list, const gpu::RenderTarget& target) {
    meshPainter.Begin(list.meshes);
    // Should anything here throw, the bending must not go on with the draws.
    const std::unique_ptr<MeshPainter, decltype([](MeshPainter* painter) { painter->End(); })> bending(
        &meshPainter);
    const gpu::RenderTarget& multisampled = BuffersOf(target.Size()).multisampled;
    multisampled.Bind();
    device.SetScissor(std::nullopt);
    device.ClearColor(Premultiplied(list.view.background));
    device.ClearDepth();

    meshes.clear();
    for (const MeshDraw& draw : list.meshes) {
        // Prepared once for each draw, before any pass, as the solid, outline and see-through
        // passes all read the result.
        meshes.push_back(meshPainter.Prepare(device, list.view, draw));
    }
    DrawSolids(device, list.view);
    // After the solids, so that the depth test can spare the pixels they cover, and before the
    // see-through layers, which must blend over it.
    DrawSky(device, list.view);
    DrawSeeThrough(device, list);
    multisampled.CopyTo(target);
}

void ViewPainter::PaintOver(gpu::Device& device, const DrawList& list, const gpu::RenderTarget& target,
                            gpu::PixelRect area) {
    // PaintInto looks up the size of `resolved`, which is this same entry, so its own search drops
    // nothing and `used` stays valid.
    Buffers& used = BuffersOf(AffordableSize(device, area.size));
    PaintInto(device, list, used.resolved);

    const bool stretched = used.picture.Size() != area.size;
    target.Bind();
    device.SetViewport(area);
    // Blending matters only where the background or the sky lets the target's old content show
    // through.
    device.SetState({.blend = list.view.background.a < 1 || list.view.sky.value_or(Color()).a < 1});
    copyShader.Use();
    // At equal size a pixel of the picture falls on a pixel of the area, and filtering could only
    // soften it.
    used.picture.Bind(0, {stretched ? gpu::Sampling::Filter::Linear : gpu::Sampling::Filter::Nearest});
    device.Draw(screen);
}

// Near things first, so that what they hide is never shaded.
void ViewPainter::DrawSolids(gpu::Device& device, const View& view) {
    std::ranges::stable_sort(meshes, {},
                             [&view](const auto& mesh) { return view.DepthOf(mesh.draw->center); });
    for (const MeshPainter::Prepared& mesh : meshes) {
        for (const Ref<Material>& material : mesh.draw->materials) {
            if (!material->outlineOnly && !MeshPainter::IsSeeThrough(*mesh.draw, *material)) {
                meshPainter.DrawSurface(device, view, mesh, *material);
            }
        }
    }
    // A material with `outlineOnly` is passed over above and appears just here; a see-through one
    // gets no outline pass.
    for (const MeshPainter::Prepared& mesh : meshes) {
        for (const Ref<Material>& material : mesh.draw->materials) {
            if (material->outline > 0 && !MeshPainter::IsSeeThrough(*mesh.draw, *material)) {
                meshPainter.DrawOutline(device, view, mesh, *material);
            }
        }
    }
}

void ViewPainter::DrawSky(gpu::Device& device, const View& view) {
    if (!view.sky) {
        return;
    }
    device.SetState({.blend = false, .depth = gpu::DrawState::Depth::Test});
    skyShader.Use();
    skyShader.Set("bottom", Premultiplied(view.background));
    skyShader.Set("top", Premultiplied(*view.sky));
    device.Draw(screen);
}

void ViewPainter::DrawSeeThrough(gpu::Device& device, const DrawList& list) {
    const View& view = list.view;
    std::vector<SeeThrough> layers;
    for (const MeshPainter::Prepared& mesh : meshes) {
        for (const Ref<Material>& material : mesh.draw->materials) {
            if (!material->outlineOnly && MeshPainter::IsSeeThrough(*mesh.draw, *material)) {
                // Layers point into `meshes` and the draw list, so neither may change until the
                // last layer is drawn. DrawSolids sorts `meshes`, and so has to come before this.
                layers.push_back(
                    {mesh.draw->order, view.DepthOf(mesh.draw->center), nullptr, &mesh, material.get()});
            }
        }
    }
    for (const Patch& patch : list.patches) {
        layers.push_back({patch.order, view.DepthOf(patch.center), &patch, nullptr, nullptr});
    }
    // Negating the depth puts far things first within an order. Order 0 at depths 2 and 9 and
    // order 1 at depth 20 give the keys (0, -9), (0, -2) and (1, -20): the last is drawn on top
    // although it is farthest. Equal keys keep their place, meshes before patches.
    std::ranges::stable_sort(layers, {},
                             [](const SeeThrough& layer) { return std::pair(layer.order, -layer.depth); });

    for (const SeeThrough& layer : layers) {
        if (layer.patch != nullptr) {
            patchPainter.Add(device, view, *layer.patch);
        } else {
            // Patches gather until a flush. Those sorted before this mesh have to be drawn before
            // it, or they would land on top.
            patchPainter.Flush(device, view);
            meshPainter.DrawSurface(device, view, *layer.mesh, *layer.material);
        }
    }
    // Draws the patches that came after the last mesh.
    patchPainter.Flush(device, view);
}

}  // namespace qf
