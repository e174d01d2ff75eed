/// What renderers hand in for one view: meshes, and see-through triangles made afresh each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace qf {

struct MeshDraw {
    Ref<const Mesh> mesh;
    /// Each draws the whole mesh.
    std::vector<Ref<Material>> materials;
    Color tint;
    int order = 0;
    Mat4 toWorld;
    /// Each bone's local-to-world matrix. When there are any, `toWorld` is the identity.
    std::vector<Mat4> bones;
    Vec3 center;
};

/// Unlit, see-through triangles in world space. Neighbours with one texture are drawn together.
struct Patch {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied; an alpha of zero adds light.
        Color32 color;
    };

    Ref<const Texture> texture;
    /// See-through things are drawn by rising order, and within one order from far to near by `center`.
    int order = 0;
    Vec3 center;
    bool additive = false;
    /// Shows through whatever stands before it.
    bool onTop = false;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// The whole texture on the rectangle that reaches `right` and `up` each way from `middle`.
    void AddQuad(Vec3 middle, Vec3 right, Vec3 up, Color color);
    /// One rung of a band, with the texture's `u` there; all but the first are joined to the one before.
    void AddRung(Vec3 middle, Vec3 side, float u, Color color);

private:
    void AddEdge(Vec3 middle, Vec3 side, float u, Color color);
};

struct DrawList {
    View view;
    std::vector<MeshDraw> meshes;
    std::vector<Patch> patches;
};

}  // namespace qf
