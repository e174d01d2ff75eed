/*
 * Gives the meshes of one cat their materials and changes the textures on them. `Setup` finds the
 * meshes by name and keeps the skin and outfit materials, through which `ApplySkin`, `ApplyOutfit`
 * and `SetEmo` later change the look without touching the meshes again.
 */
#include "characters/character_texture_controller.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/upload_ahead.h"

namespace qf {
namespace {

/// Gives a mesh its own copy of `source`; null when the node shows no mesh.
Ref<Material> Dress(const Node& mesh, const Ref<Material>& source, const Ref<Material>& outline) {
    const Handle<MeshRenderer> renderer = mesh.GetComponent<MeshRenderer>();
    if (!renderer || !source) {
        return nullptr;
    }
    // The copy lets this cat's texture change without changing other users of the template. The
    // renderer and the caller share that copy, so a texture set on it shows on the mesh; the
    // outline is shared as it is.
    renderer->materials = {source->Copy()};
    if (outline) {
        renderer->materials.push_back(outline);
    }
    return renderer->materials.front();
}

}  // namespace

void CharacterTextureController::Setup(CharacterSkinData skin, CharacterOutfitData outfit,
                                       const Ref<Material>& outlineMaterial,
                                       const Ref<Material>& templateMaterial,
                                       ExtraMaterials templateMaterialEx) {
    for (const Handle<Node>& child : GetNode().Children()) {
        const auto isInName = [&](const std::string& part) {
            return child->name.find(part) != std::string::npos;
        };
        // Searched afresh for each child, as an extra material is erased once used and dresses one
        // mesh at most. A name with "skin" or "outfit" in it takes that branch even if an extra
        // matches too.
        const auto extra =
            std::ranges::find_if(templateMaterialEx, isInName, &ExtraMaterials::value_type::first);
        if (isInName("skin")) {
            skinMaterial = Dress(*child, templateMaterial, outlineMaterial);
        } else if (isInName("outfit")) {
            outfitMaterial = Dress(*child, templateMaterial, outlineMaterial);
        } else if (extra != templateMaterialEx.end()) {
            Dress(*child, extra->second, outlineMaterial);
            templateMaterialEx.erase(extra);
        }
    }
    // Only now, as both calls set a texture on a material that the loop has to find first.
    ApplySkin(std::move(skin));
    ApplyOutfit(std::move(outfit));

    if (!skinMaterial) {
        Log::Error("{} skin missing", GetNode().name);
    }
    if (!outfitMaterial) {
        Log::Error("{} outfit missing", GetNode().name);
    }
}

void CharacterTextureController::ApplySkin(CharacterSkinData skin) {
    // Kept even without a material. Applying a skin also ends a shown emotion, since the plain
    // skin goes on.
    CharacterSkin = std::move(skin);
    if (skinMaterial) {
        skinMaterial->texture = CharacterSkin.MainSkin;
        // Its faces are swapped in mid-match, at a goal or a foul, when no frame should wait for an upload.
        UploadAhead(CharacterSkin.EmoSkins);
    }
}

void CharacterTextureController::ApplyOutfit(CharacterOutfitData outfit) {
    CharacterOutfit = std::move(outfit);
    if (outfitMaterial) {
        outfitMaterial->texture = CharacterOutfit.Outfit;
    }
}

void CharacterTextureController::SetEmo(int emoId) {
    if (skinMaterial) {
        // With 6 emotional skins, ids 0 to 5 show their own; -1 or 6 shows the plain one.
        skinMaterial->texture = CharacterSkin.GetEmoSkin(emoId);
    }
}

}  // namespace qf
