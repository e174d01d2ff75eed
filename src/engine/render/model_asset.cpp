/*
 * Reads a binary glTF document into a `ModelAsset`, with one `ModelReader` for one call of `Read`.
 * Nodes become parts at the same index, so the indices in the file for children, roots and joints
 * serve for the parts too. The parts must all be there before `CheckIsTree` follows their
 * children, and the clips come last. Materials and surfaces are kept in maps while reading, so
 * parts that use the same ones share them.
 */
#include "engine/render/model_asset.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/render/gltf/readers.h"

namespace qf {
namespace {

// Bounds the recursion of `CheckIsTree`, and so that of later walks down the same tree. Roots
// count as depth 0.
constexpr int MAX_DEPTH = 128;

Vec3 ToVec3(const std::vector<double>& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2)};
}

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) : document(bytes) {}

    ModelAsset Read() {
        for (const tinygltf::Node& node : document->nodes) {
            model.parts.push_back(ReadPart(node));
        }
        // The default scene is -1 when the file names none, and the first scene is taken then. A
        // file without scenes makes `at` throw.
        model.roots = PartIndices(document->scenes.at(std::max(document->defaultScene, 0)).nodes);
        std::vector<bool> reached(model.parts.size());
        CheckIsTree(model.roots, reached, 0);
        for (const tinygltf::Animation& animation : document->animations) {
            model.clips.push_back(gltf::ReadClip(document, animation));
        }
        // A member is not moved from by a plain return, so it is asked for; the reader is spent
        // afterwards.
        return std::move(model);
    }

private:
    ModelAsset::Part ReadPart(const tinygltf::Node& node) {
        if (!node.matrix.empty()) {
            Fail("\"{}\" is placed by a matrix; export it with position, rotation and scale", node.name);
        }
        ModelAsset::Part part{.name = node.name, .children = PartIndices(node.children)};
        if (!node.translation.empty()) {
            part.position = gltf::MirrorPoint(ToVec3(node.translation));
        }
        if (!node.rotation.empty()) {
            // glTF stores a rotation as x, y, z, w, while this constructor of `Quat` takes w
            // first.
            const Vec4 turn = gltf::MirrorRotation({ToVec3(node.rotation), node.rotation.at(3)});
            part.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        }
        if (!node.scale.empty()) {
            part.scale = ToVec3(node.scale);
        }
        if (node.mesh >= 0) {
            part.surfaces = SurfacesOf(node);
        }
        if (node.skin >= 0) {
            part.bones = PartIndices(document->skins.at(node.skin).joints);
        }
        return part;
    }

    // The skin is part of the key because the mesh is read with it: one mesh under two skins is
    // read twice. Callers copy the list, but the copies refer to the same meshes and materials.
    const std::vector<ModelAsset::Surface>& SurfacesOf(const tinygltf::Node& node) {
        const auto [entry, isNew] = surfaces.try_emplace({node.mesh, node.skin});
        if (isNew) {
            const tinygltf::Skin* skin = node.skin >= 0 ? &document->skins.at(node.skin) : nullptr;
            for (const tinygltf::Primitive& primitive : document->meshes.at(node.mesh).primitives) {
                entry->second.push_back(
                    {gltf::ReadMesh(document, primitive, skin), MaterialAt(primitive.material)});
            }
        }
        return entry->second;
    }

    Ref<Material> MaterialAt(int index) {
        // A primitive without a material has a negative index; all of these share one default
        // material.
        Ref<Material>& material = materials[index];
        if (!material) {
            material = index < 0 ? std::make_shared<Material>()
                                 : gltf::ReadMaterial(document, document->materials.at(index));
        }
        return material;
    }

    std::vector<std::size_t> PartIndices(const std::vector<int>& nodes) const {
        // A negative index wraps to a huge one, -1 to the largest of all, so the single comparison
        // below catches it too.
        std::vector<std::size_t> indices(nodes.begin(), nodes.end());
        if (std::ranges::any_of(indices,
                                [this](std::size_t index) { return index >= document->nodes.size(); })) {
            Fail("the model names a node that it lacks");
        }
        return indices;
    }

    void CheckIsTree(const std::vector<std::size_t>& parts, std::vector<bool>& reached, int depth) const {
        for (const std::size_t index : parts) {
            // A part reached twice has two parents, is listed twice or closes a circle. Parts that
            // the scene does not reach are not looked at.
            if (reached[index] || depth > MAX_DEPTH) {
                Fail("the model's nodes are not a tree");
            }
            reached[index] = true;
            CheckIsTree(model.parts[index].children, reached, depth + 1);
        }
    }

    gltf::Document document;
    ModelAsset model;
    std::map<int, Ref<Material>> materials;
    /// By mesh and skin, so that a mesh placed many times is kept once.
    std::map<std::pair<int, int>, std::vector<ModelAsset::Surface>> surfaces;
};

}  // namespace

Ref<ModelAsset> ModelAsset::FromAsset(const AssetFile& file) {
    return std::make_shared<ModelAsset>(ModelReader(file.bytes).Read());
}

const ModelClip* ModelAsset::FindClip(std::string_view name) const {
    // The first of several clips with the same name wins. The pointer leads into `clips`, so it is
    // good only while that list stays as it is.
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace qf
