/// Draws the surfaces and outlines of meshes.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "engine/gpu/device.h"
#include "engine/gpu/shader.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter/frame_workers.h"

namespace qf {

class MeshPainter {
public:
    /// A mesh in video memory, bent by its bones if it has any. Good until the next `Begin`.
    struct Prepared {
        const MeshDraw* draw;
        const gpu::Geometry* geometry;
        Mat4 toClip;
        Mat4 normalToWorld;
        bool mirrored;
    };

    MeshPainter();

    /// Sets out to bend the draws that have bones, on other threads. `Prepare` then takes these draws, in
    /// this order, and waits for their bending.
    void Begin(std::span<const MeshDraw> draws);
    Prepared Prepare(gpu::Device& device, const View& view, const MeshDraw& draw);
    /// Waits for any bending still under way, as must be done before the draws of `Begin` go.
    void End() noexcept;

    /// Whether the surface has to be drawn over what is behind it.
    static bool IsSeeThrough(const MeshDraw& draw, const Material& material);

    void DrawSurface(gpu::Device& device, const View& view, const Prepared& mesh, const Material& material);
    void DrawOutline(gpu::Device& device, const View& view, const Prepared& mesh, const Material& material);

private:
    const gpu::Geometry& Pose(const MeshDraw& draw);
    gpu::Shader& ShaderFor(const Material& material);

    /// By the features that a material turns on, one bit each, as `ShaderFor` counts them.
    std::map<unsigned, gpu::Shader> surfaceShaders;
    gpu::Shader outlineShader;
    std::deque<gpu::Geometry> posed;
    std::size_t posedInUse = 0;
    /// The draws with bones, and what each bends into.
    std::vector<const MeshDraw*> bent;
    std::vector<std::vector<MeshVertex>> posedVertices;
    FrameWorkers workers;
};

}  // namespace qf
