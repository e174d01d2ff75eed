/// Shows a mesh at its node, or bent by the nodes that are its bones.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace qf {

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    /// Each draws the whole mesh.
    std::vector<Ref<Material>> materials;
    /// One for each bone of the mesh.
    std::vector<Handle<Node>> bones;

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    /// Replaces the first material.
    void SetMaterial(Ref<Material> material);
    Bounds WorldBounds() const;

private:
    /// Empty when it is rigid.
    std::vector<Mat4> BoneMatrices() const;
    /// With the bones' matrices at hand, which a draw needs too.
    Bounds WorldBounds(const std::vector<Mat4>& boneMatrices) const;
};

/// The box around the running mesh renderers at and below a node.
Bounds WorldBoundsOf(const Node& root);

/// In a template a mesh is "quad", "plane" or "cube"; all others come with a `Model`.
template <>
struct FieldCodec<Ref<Mesh>> {
    static void Read(Ref<Mesh>& field, const DataTree& value, Binder& binder);
};

}  // namespace qf
