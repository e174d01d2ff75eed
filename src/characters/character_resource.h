/// Fetches and keeps the assets that cats are made of, replacing an id that does not exist by 0.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "engine/assets/texture.h"

namespace qf {

struct AnimatorGraph;

using Textures = std::vector<Ref<Texture>>;

/// What is cached already is answered before the call returns. An asset that the bundles cannot deliver
/// is logged as an error and answered with null, so that nobody waits for ever.
class CharacterResource : public Lifetime {
public:
    /// `loader` must outlive this.
    explicit CharacterResource(const ResourceLoader& loader);

    /// Preloads what all cats share; every caller is answered once that is done.
    void Initialize(Action callback);
    bool IsReady() const { return ready; }

    const Ref<AnimatorGraph>& GetAnimator() const { return animatorTemplate; }
    const Ref<Material>& GetOutlineMaterial() const { return outlineMaterial; }

    void GetMaterial(int id, OnLoaded<Material> callback);
    void GetMaterialEx(int id, OnLoaded<Material> callback);
    void GetModel(int modelId, OnTemplate callback);
    void GetAnimatorOveride(int modelId, OnLoaded<AnimatorGraph> callback);
    void GetIdleAnimatorOverride(int modelId, OnLoaded<AnimatorGraph> callback);

    using OnSkinAndFace = std::function<void(Ref<Texture> skin, Ref<Texture> face)>;
    using OnSkinAndEmo = std::function<void(Ref<Texture> skin, Textures emotionalFaces)>;
    using OnOutfitWithNumber = std::function<void(Ref<Texture> outfit, Ref<Texture> number, Vec2 offset)>;

    void GetSkinAndFace(int modelId, int skinId, int faceId, OnSkinAndFace callback);
    void GetSkinAndEmo(int modelId, int skinId, OnSkinAndEmo callback);
    void GetOutfit(int modelId, int outfitId, OnLoaded<Texture> callback);
    void GetOutfitWithNumber(int modelId, int outfitId, int number, OnOutfitWithNumber callback);

    /// Lets the loaded assets go with their last user.
    void Dispose();

private:
    template <class T>
    void Get(const std::string& key, OnLoaded<T> callback);
    /// Decodes on a worker thread: the cats of a match take more than a hundred pictures.
    void LoadPicture(const std::string& key, OnLoaded<Texture> callback);
    void GetTextures(const std::vector<std::string>& keys, std::function<void(const Textures&)> callback);

    int ValidModel(int modelId) const;
    std::string SkinKey(int modelId, int skinId) const;
    std::string OutfitKey(int modelId, int outfitId) const;

    const CharacterConfig& config;
    const IAddressableBundle& bundle;

    bool ready = false;
    std::vector<Action> waitingForPreload;
    Ref<AnimatorGraph> animatorTemplate;
    Ref<Material> outlineMaterial;
    std::map<std::string, Ref<void>> cache;
};

}  // namespace qf
