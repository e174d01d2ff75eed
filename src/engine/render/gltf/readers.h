/// Turns the pieces of a glTF file into the engine's own.
#pragma once

#include "engine/render/gltf/document.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_clip.h"

namespace qf::gltf {

/// `skin` is null for a rigid mesh.
Ref<Mesh> ReadMesh(const Document& document, const tinygltf::Primitive& primitive,
                   const tinygltf::Skin* skin);
Ref<Material> ReadMaterial(const Document& document, const tinygltf::Material& source);
ModelClip ReadClip(const Document& document, const tinygltf::Animation& animation);

}  // namespace qf::gltf
