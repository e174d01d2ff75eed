/*
 * Draws meshes as surfaces and as outlines, rigid or bent by bones. `Begin` gathers the draws with
 * bones and sets the workers to bend them into plain vertex lists. `Prepare` then finds or uploads
 * the geometry, waiting for the bending through `Pose`, and returns what `DrawSurface` and
 * `DrawOutline` both use, so one upload serves both. `Pose` hands out the results by a running
 * count, so each draw with bones must be prepared once, in the order that `Begin` saw. `bent`
 * points into the caller's draws, which is why `End` has to come before they go.
 */
#include "engine/render/painter/mesh_painter.h"

#include <array>
#include <cstddef>
#include <exception>
#include <glm/matrix.hpp>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gpu/texture_cache.h"
#include "engine/render/painter/shader_sources.h"

namespace qf {
namespace {

using Blend = Material::Blend;
using Cull = gpu::DrawState::Cull;
using Depth = gpu::DrawState::Depth;

/// The thinnest and thickest outline, as shares of the view's height.
const Vec2 OUTLINE_LIMITS{1.0F / 720, 4.5F / 720};

// The attributes stand in the order of the shaders' locations: `outward`, the third, is location 2
// of the outline shader. A change here needs the same change there.
gpu::Geometry NewGeometry(gpu::Geometry::Usage usage) {
    using Type = gpu::Attribute::Type;
    return {sizeof(MeshVertex),
            {{Type::Float, 3, offsetof(MeshVertex, position)},
             {Type::Float, 3, offsetof(MeshVertex, normal)},
             {Type::Float, 3, offsetof(MeshVertex, outward)},
             {Type::Float, 2, offsetof(MeshVertex, uv)},
             {Type::UnitByte, 4, offsetof(MeshVertex, color)}},
            usage};
}

struct RigidMesh {
    gpu::Geometry geometry = NewGeometry(gpu::Geometry::Usage::Static);
};

const gpu::Geometry& Uploaded(gpu::Device& device, const Ref<const Mesh>& mesh) {
    gpu::Geometry& geometry = device.For<RigidMesh>(mesh).geometry;
    // An index count of 0 stands for "not uploaded yet", so a mesh with indices goes to video
    // memory once and is found there by later draws.
    if (geometry.IndexCount() == 0) {
        geometry.Upload(mesh->Vertices(), mesh->Indices());
    }
    return geometry;
}

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void BindTexture(gpu::Device& device, gpu::Shader& shader, const Material& material) {
    // Worked out in doubles, and only the fraction is kept, because a float would lose the fine
    // steps as time grows. A scroll of 0.25 at time 10 gives 2.5, a shift of 0.5.
    const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * Time::Now());
    shader.Set("tilingAndOffset", Vec4(material.tiling, material.offset + scrolled));
    using Filter = gpu::Sampling::Filter;
    // Trilinear filtering blends eight texels for each sample, which is dear in software; there
    // the nearest texel does.
    gpu::Uploaded(device, material.texture)
        .Bind(0, {device.IsSoftware() ? Filter::NearestMipmap : Filter::Trilinear, material.repeat});
}

}  // namespace

MeshPainter::MeshPainter() : outlineShader(shaders::OUTLINE_VERTEX, shaders::OUTLINE_FRAGMENT) {}

MeshPainter::Prepared MeshPainter::Prepare(gpu::Device& device, const View& view, const MeshDraw& draw) {
    const bool skinned = !draw.bones.empty();
    return {.draw = &draw,
            .geometry = skinned ? &Pose(draw) : &Uploaded(device, draw.mesh),
            .toClip = view.worldToClip * draw.toWorld,
            .normalToWorld = glm::transpose(Inverse(draw.toWorld)),
            .mirrored = glm::determinant(skinned ? draw.bones.front() : draw.toWorld) < 0};
}

// Bending on the processor is done once for surface and outline, and sets no limit on the bones. Each draw
// bends into its own vertices, so the draws share out among threads, which start while this one clears the
// target; the uploads stay on this one.
void MeshPainter::Begin(std::span<const MeshDraw> draws) {
    // Workers of an earlier `Begin` may still use `bent` and `posedVertices`, which change below.
    workers.Finish();
    posedInUse = 0;
    bent.clear();
    for (const MeshDraw& draw : draws) {
        if (!draw.bones.empty()) {
            bent.push_back(&draw);
        }
    }
    // Done before the workers start, since growing the list later would move the vectors they
    // write into. It never shrinks, so it may hold more entries than there are draws.
    if (posedVertices.size() < bent.size()) {
        posedVertices.resize(bent.size());
    }
    workers.Start(bent.size(), [this](std::size_t index) {
        bent[index]->mesh->Skin(bent[index]->bones, posedVertices[index]);
    });
}

void MeshPainter::End() noexcept {
    try {
        workers.Finish();
    } catch (const std::exception& error) {
        // The frame that would have shown the bent meshes is given up already; only the log hears of it.
        Log::Exception(error);
    }
}

const gpu::Geometry& MeshPainter::Pose(const MeshDraw& draw) {
    // Waits for the whole batch, not just this draw; further calls in the frame return at once. An
    // error from the bending is thrown here.
    workers.Finish();
    // A deque keeps its elements in place as it grows at the end, so the geometry pointers in
    // earlier `Prepared` stay good.
    if (posedInUse == posed.size()) {
        posed.push_back(NewGeometry(gpu::Geometry::Usage::Stream));
    }
    gpu::Geometry& geometry = posed[posedInUse];
    // The count is the place among the draws with bones alone: the third of them gets
    // `posedVertices[2]`, however many rigid ones lie between.
    geometry.Upload(posedVertices[posedInUse++], draw.mesh->Indices());
    return geometry;
}

bool MeshPainter::IsSeeThrough(const MeshDraw& draw, const Material& material) {
    // A tint with alpha below 1 makes even an opaque material see-through, so a draw can fade. A
    // cutout is not, as its pixels are either dropped or solid.
    return material.blend == Blend::Transparent || material.blend == Blend::Additive || draw.tint.a < 1;
}

// Looked up for every draw, so by the features' bits; their defines are only written for a new shader.
gpu::Shader& MeshPainter::ShaderFor(const Material& material) {
    static constexpr std::array<std::string_view, 4> DEFINES{"#define LIT\n", "#define TEXTURED\n",
                                                             "#define GLOSSY\n", "#define CUTOUT\n"};
    // In the order of `DEFINES`, since the same index picks both the bit and the text.
    const std::array<bool, DEFINES.size()> features{!material.unlit, bool(material.texture),
                                                    material.gloss > 0, material.blend == Blend::Cutout};
    unsigned key = 0;
    for (std::size_t feature = 0; feature < features.size(); ++feature) {
        // Lit and textured gives 1 + 2 = 3; lit and cut out gives 1 + 8 = 9.
        key |= unsigned(features[feature]) << feature;
    }
    auto found = surfaceShaders.find(key);
    if (found == surfaceShaders.end()) {
        std::string defines;
        for (std::size_t feature = 0; feature < features.size(); ++feature) {
            defines += features[feature] ? DEFINES[feature] : "";
        }
        found = surfaceShaders.try_emplace(key, shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT, defines)
                    .first;
    }
    return found->second;
}

void MeshPainter::DrawSurface(gpu::Device& device, const View& view, const Prepared& mesh,
                              const Material& material) {
    const bool seeThrough = IsSeeThrough(*mesh.draw, material);
    const Cull back = mesh.mirrored ? Cull::Front : Cull::Back;
    // A see-through surface is hidden by what lies before it but writes no depth, so it does not
    // hide what is drawn after it.
    device.SetState({seeThrough, seeThrough ? Depth::Test : Depth::TestAndWrite,
                     material.doubleSided ? Cull::None : back});

    const Lighting& light = view.lighting;
    gpu::Shader& shader = ShaderFor(material);
    shader.Use();
    shader.Set("toClip", mesh.toClip);
    shader.Set("normalToWorld", mesh.normalToWorld);
    shader.Set("tint", Channels(material.color * mesh.draw->tint));
    // With premultiplied colour, an alpha of 0 adds the colour to what is behind and covers none
    // of it.
    shader.Set("coverage", material.blend == Blend::Additive ? 0.0F : 1.0F);
    // Lifts the alpha of a solid surface to 1, whatever its texture or colour holds.
    shader.Set("leastAlpha", seeThrough ? 0.0F : 1.0F);
    shader.Set("towardsSun", light.towardsSun);
    shader.Set("sun", Vec3(Channels(light.sun)));
    shader.Set("shade", Vec3(Channels(light.shade)));
    shader.Set("gloss", material.gloss);
    // Halfway between the sun and the viewer, who is taken to lie in one direction, against
    // `forward`, for the whole view.
    shader.Set("highlightDirection", Normalized(light.towardsSun - view.forward));
    if (material.texture) {
        BindTexture(device, shader, material);
    }
    device.Draw(*mesh.geometry);
}

void MeshPainter::DrawOutline(gpu::Device& device, const View& view, const Prepared& mesh,
                              const Material& material) {
    // Culls the side that the surface shows. What remains is the far side, grown outwards, which
    // peeps out around the silhouette.
    device.SetState({false, Depth::TestAndWrite, mesh.mirrored ? Cull::Back : Cull::Front});
    outlineShader.Use();
    outlineShader.Set("toClip", mesh.toClip);
    outlineShader.Set("normalToWorld", mesh.normalToWorld);
    outlineShader.Set("worldToClip", view.worldToClip);
    outlineShader.Set("width", material.outline);
    // The shader multiplies these by each vertex's clip w, so the limits hold on the screen at any
    // distance. In a picture of 720 lines they are 1 and 4.5 lines.
    outlineShader.Set("widthLimits", OUTLINE_LIMITS * view.height);
    outlineShader.Set("color", Channels(material.outlineColor));
    device.Draw(*mesh.geometry);
}

}  // namespace qf
