/// A glTF file, read into the game's space: its nodes, meshes, materials and clips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_clip.h"

namespace qf {

struct ModelAsset {
    struct Surface {
        Ref<Mesh> mesh;
        Ref<Material> material;
    };

    /// Becomes one node. Other parts are named by their place in `parts`.
    struct Part {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        std::vector<std::size_t> children;
        std::vector<Surface> surfaces;
        std::vector<std::size_t> bones;
    };

    std::vector<Part> parts;
    std::vector<std::size_t> roots;
    std::vector<ModelClip> clips;

    /// Reads a binary glTF file; throws on one that is damaged.
    static Ref<ModelAsset> FromAsset(const AssetFile& file);

    /// Null when it has none of that name.
    const ModelClip* FindClip(std::string_view name) const;
};

}  // namespace qf
