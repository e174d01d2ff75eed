/// Composes a cat's skins and outfit on worker threads, once for each combination.
#pragma once

#include <map>
#include <tuple>

#include "characters/character_resource.h"

namespace qf {

/// What is cached already is answered before the call returns.
class CharacterTexture : public Lifetime {
public:
    using OnTextures = std::function<void(const Textures&)>;
    using OnAllSkins = std::function<void(Ref<Texture> skin, const Textures& emotionalSkins)>;

    /// `resource` must outlive this.
    explicit CharacterTexture(CharacterResource& resource) : resource(resource) {}

    void GenSkinTexture(int modelId, int skinId, int faceId, OnLoaded<Texture> callback);
    void GenEmotionalSkinTexture(int modelId, int skinId, OnTextures callback);
    void GenAllSkinTexture(int modelId, int skinId, int faceId, OnAllSkins callback);
    /// Number 0 gives the plain outfit.
    void GenOutfitTexture(int modelId, int outfitId, int number, OnLoaded<Texture> callback);

    void Dispose();

private:
    CharacterResource& resource;
    std::map<std::tuple<int, int, int>, Ref<Texture>> skinCache;
    std::map<std::tuple<int, int>, Textures> emoCache;
    std::map<std::tuple<int, int, int>, Ref<Texture>> outfitCache;
};

}  // namespace qf
