/*
 * Builds a material from glTF's base colour, alpha mode and picture, then reads the extras,
 * rewritten as a data tree, into the engine's own fields.
 */
#include "engine/render/gltf/readers.h"

namespace qf::gltf {
namespace {

DataTree ToDataTree(const tinygltf::Value& value) {
    if (value.IsBool()) {
        return DataTree(value.Get<bool>() ? "true" : "false");
    }
    if (value.IsNumber()) {
        return DataTree(fmt::format("{}", value.GetNumberAsDouble()));
    }
    if (value.IsString()) {
        return DataTree(value.Get<std::string>());
    }
    DataTree tree = value.IsArray() ? DataTree::NewList() : DataTree::NewMap();
    // tinygltf keeps arrays and objects apart, so at most one of the two loops finds anything; a
    // missing value becomes an empty map.
    for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) {
        tree.Items().push_back(ToDataTree(item));
    }
    for (const auto& [key, item] : value.Get<tinygltf::Value::Object>()) {
        tree[key] = ToDataTree(item);
    }
    return tree;
}

}  // namespace

Ref<Material> ReadMaterial(const Document& document, const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
    const auto channel = [&base](int index) { return static_cast<float>(base.baseColorFactor.at(index)); };

    auto material = std::make_shared<Material>();
    material->color = {channel(0), channel(1), channel(2), channel(3)};
    material->doubleSided = source.doubleSided;
    if (source.alphaMode != "OPAQUE") {
        // Any mode but "OPAQUE" and "MASK" counts as transparent.
        material->blend = source.alphaMode == "MASK" ? Material::Blend::Cutout : Material::Blend::Transparent;
    }
    // An index of -1 means no texture.
    if (base.baseColorTexture.index >= 0) {
        const tinygltf::Image& image =
            document->images.at(document->textures.at(base.baseColorTexture.index).source);
        material->texture = Texture::Decode(document.Bytes(image.bufferView));
    }
    Binder binder;
    // Read after the glTF values are in place, so that a "color" in the extras has the last word.
    Fields().Of(*material).Read(ToDataTree(source.extras), binder);
    return material;
}

}  // namespace qf::gltf
