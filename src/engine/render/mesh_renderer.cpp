/*
 * Turns a node's mesh, materials and bones into a draw for one view. `Submit` gathers the bone
 * matrices once, uses them for the bounds, drops what can't be seen and then hands them on with
 * the draw. With no bones the mesh moves rigidly with its own node; with bones, their nodes place
 * it instead. Bounds can also be summed up for a whole tree of nodes.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace qf {
namespace {

enum class BasicMesh { Quad, Plane, Cube };

}  // namespace

QF_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("materials", materials);
    fields("bones", bones);
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    // Makes room for a first material and keeps any further ones.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

std::vector<Mat4> MeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices;
    // Surplus bones on either side are ignored; without a mesh there are none.
    const std::size_t count = mesh ? std::min(bones.size(), mesh->BoneCount()) : 0;
    matrices.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        // An empty handle follows the renderer's own node.
        matrices.push_back((bones[index] ? *bones[index] : GetNode()).LocalToWorld());
    }
    return matrices;
}

Bounds MeshRenderer::WorldBounds() const {
    return WorldBounds(BoneMatrices());
}

Bounds MeshRenderer::WorldBounds(const std::vector<Mat4>& boneMatrices) const {
    Bounds bounds;
    if (mesh && bones.empty()) {
        bounds.Include(mesh->LocalBounds(), GetNode().LocalToWorld());
    } else if (mesh) {
        bounds = mesh->PosedBounds(boneMatrices);
    }
    return bounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    std::vector<Mat4> boneMatrices = BoneMatrices();
    // Must come before the matrices are moved into the draw.
    const Bounds bounds = WorldBounds(boneMatrices);
    if (color.a <= 0 || !bounds.MayBeSeen(list.view.worldToClip)) {
        return;
    }
    MeshDraw& draw =
        list.meshes.emplace_back(MeshDraw{.mesh = mesh,
                                          .materials = materials,
                                          .tint = color,
                                          .order = order,
                                          .toWorld = bones.empty() ? GetNode().LocalToWorld() : Mat4(1),
                                          .bones = std::move(boneMatrices),
                                          .center = bounds.Center()});
    // Empty entries are dropped, and a mesh left with none is drawn with a default material.
    std::erase(draw.materials, nullptr);
    if (draw.materials.empty()) {
        draw.materials.push_back(std::make_shared<Material>());
    }
}

Bounds WorldBoundsOf(const Node& root) {
    Bounds bounds;
    for (const Handle<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsRunning()) {
            // These bounds are already in world space, hence the identity.
            bounds.Include(renderer->WorldBounds(), Mat4(1));
        }
    }
    return bounds;
}

void FieldCodec<Ref<Mesh>>::Read(Ref<Mesh>& field, const DataTree& value, Binder&) {
    const auto kind = ReadRecord<BasicMesh>(value);
    // Makes a new mesh for each field read; the basic shapes aren't shared.
    field = kind == BasicMesh::Quad ? Mesh::Quad() : kind == BasicMesh::Plane ? Mesh::Plane() : Mesh::Cube();
}

}  // namespace qf
