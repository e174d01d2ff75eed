/// Turns a cat's appearance into an animated 3D object, and dresses a built cat anew.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/template.h"

namespace qf {

class CharacterResource;
class CharacterTexture;
class ResourceLoader;

/// Its caches live as long as its node; builds that are under way end with it.
class CharacterBuilder : public Component {
public:
    struct CreateOption {
        int ModelId = 0;
        int FaceId = 0;
        int SkinId = 0;
        int OutfitId = 0;
        /// 0 leaves the shirt plain.
        int Number = 0;
        bool HasCollider = false;
    };

    struct ChangeSkinOption {
        int SkinId = 0;
        int FaceId = 0;
    };

    struct ChangeOutfitOption {
        int OutfitId = 0;
        int Number = 0;
    };

    using OnCat = std::function<void(Handle<Node>)>;

    CharacterBuilder();
    ~CharacterBuilder() override;

    /// `loader` gives the bundles and the appearance table, and must outlive the builder.
    static Handle<CharacterBuilder> New(const ResourceLoader& loader);

    void Describe(Fields& fields) override;
    void Setup(const ResourceLoader& loader);
    void Initialize(Action callback);

    /// The cat arrives at the top of the active scene, far out of sight. If `owner` is gone by then, the
    /// cat is destroyed instead.
    void Create(const CreateOption& option, Owner owner, OnCat callback);
    /// A placeholder cat; the callback runs at once.
    void CreateDummy(const OnCat& callback);

    /// The callback is dropped when the cat is destroyed first.
    void ChangeSkin(const Handle<Node>& character, ChangeSkinOption option, Action callback = {});
    void ChangeOutfit(const Handle<Node>& character, ChangeOutfitOption option, Action callback = {});

private:
    struct Build;

    void OnDestroyed() override;

    void LoadModel(const std::shared_ptr<Build>& build);
    void LoadAnimators(Build& build);
    void ComposeTextures(const std::shared_ptr<Build>& build);
    void LoadExtraMaterials(const std::shared_ptr<Build>& build);
    void Finish(Build& build);
    void AddShadow(const Handle<Node>& cat) const;

    Template<> dummy;
    Template<> shadow;
    const ResourceLoader* resourceLoader = nullptr;
    std::unique_ptr<CharacterResource> characterResource;
    std::unique_ptr<CharacterTexture> characterTexture;
};

}  // namespace qf
