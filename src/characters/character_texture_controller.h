/// What a built cat wears: its own materials, and the textures that they show.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace qf {

struct Material;

struct CharacterSkinData {
    int ModelId = 0;
    int SkinId = 0;
    Ref<Texture> MainSkin;
    /// By `CatEmotion`.
    std::vector<Ref<Texture>> EmoSkins;

    /// The plain skin for an emotion that has none of its own.
    const Ref<Texture>& GetEmoSkin(int id) const {
        return id >= 0 && id < std::ssize(EmoSkins) ? EmoSkins[id] : MainSkin;
    }
};

struct CharacterOutfitData {
    int ModelId = 0;
    int OutfitId = 0;
    int Number = 0;
    Ref<Texture> Outfit;
};

class CharacterTextureController : public Component {
public:
    /// By a fragment of the name of the mesh that each is for.
    using ExtraMaterials = std::map<std::string, Ref<Material>>;

    void Setup(CharacterSkinData skin, CharacterOutfitData outfit, const Ref<Material>& outlineMaterial,
               const Ref<Material>& templateMaterial, ExtraMaterials templateMaterialEx);

    void ApplySkin(CharacterSkinData skin);
    void ApplyOutfit(CharacterOutfitData outfit);
    /// -1 shows the plain skin.
    void SetEmo(int emoId);

    CharacterSkinData CharacterSkin;
    CharacterOutfitData CharacterOutfit;

private:
    Ref<Material> skinMaterial;
    Ref<Material> outfitMaterial;
};

}  // namespace qf
