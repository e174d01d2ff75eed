/// Draws the surfaces and outlines of meshes.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/gpu/device.h"
#include "engine/gpu/shader.h"
#include "engine/render/draw_list.h"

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

    void Begin() { posedInUse = 0; }
    Prepared Prepare(gpu::Device& device, const View& view, const MeshDraw& draw);

    /// Whether the surface has to be drawn over what is behind it.
    static bool IsSeeThrough(const MeshDraw& draw, const Material& material);

    void DrawSurface(gpu::Device& device, const View& view, const Prepared& mesh, const Material& material);
    void DrawOutline(gpu::Device& device, const View& view, const Prepared& mesh, const Material& material);

private:
    const gpu::Geometry& Pose(const MeshDraw& draw);
    gpu::Shader& ShaderFor(const Material& material);

    std::map<std::string, gpu::Shader> surfaceShaders;
    gpu::Shader outlineShader;
    std::deque<gpu::Geometry> posed;
    std::size_t posedInUse = 0;
    std::vector<MeshVertex> posedVertices;
};

}  // namespace qf
