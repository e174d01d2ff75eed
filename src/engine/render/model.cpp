/*
 * Turns the parts of a model asset into nodes below the node of a `Model`, in two passes. `Expand`
 * first creates the nodes for the roots and all that hangs below them, noting each at the index of
 * its part. Only then does it add the renderers, because their bones are looked up by part index
 * and may lie anywhere in the tree.
 */
#include "engine/render/model.h"

#include "engine/render/mesh_renderer.h"

namespace qf {
namespace {

/// Fills `nodes` at the index of each part.
void CreateNodes(const ModelAsset& model, const std::vector<std::size_t>& parts, Node& parent,
                 std::vector<Handle<Node>>& nodes) {
    for (const std::size_t index : parts) {
        const ModelAsset::Part& part = model.parts[index];
        Node& node = *(nodes[index] = Node::Create(part.name, &parent));
        // Taken from the parent, so the layer of the model's own node passes down through the
        // recursion.
        node.layer = parent.layer;
        node.SetLocalPosition(part.position);
        node.SetLocalRotation(part.rotation);
        node.SetLocalScale(part.scale);
        CreateNodes(model, part.children, node, nodes);
    }
}

void AddRenderers(const ModelAsset::Part& part, Node& node, const std::vector<Handle<Node>>& nodes) {
    for (const ModelAsset::Surface& surface : part.surfaces) {
        MeshRenderer& renderer = *node.AddComponent<MeshRenderer>();
        renderer.mesh = surface.mesh;
        renderer.SetMaterial(surface.material);
        // Keeps the order of the part's bones, which the mesh counts on; each surface of the part
        // gets the same list.
        for (const std::size_t bone : part.bones) {
            renderer.bones.push_back(nodes[bone]);
        }
    }
}

}  // namespace

QF_COMPONENT(Model);

Handle<Node> Model::Create(Ref<ModelAsset> source, std::string name, const Handle<Node>& parent) {
    Handle<Node> node = Node::Create(std::move(name), parent);
    // Set before `Expand`, whose nodes copy it.
    node->layer = parent ? parent->layer : 0;
    Model& model = *node->AddComponent<Model>();
    model.source = std::move(source);
    model.Expand();
    return node;
}

void Model::Describe(Fields& fields) {
    fields("source", source);
}

void Model::Expand() {
    if (!source) {
        Fail("the model has no source");
    }
    std::vector<Handle<Node>> nodes(source->parts.size());
    CreateNodes(*source, source->roots, GetNode(), nodes);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // A part that no root leads to got no node, and is skipped.
        if (nodes[index]) {
            AddRenderers(source->parts[index], *nodes[index], nodes);
        }
    }
}

}  // namespace qf
