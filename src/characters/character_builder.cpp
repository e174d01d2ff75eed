/*
 * Builds a cat in a chain of asynchronous steps, and dresses finished cats anew. Create fetches
 * the material, model, skin textures, outfit texture and extra materials in that order, each stage
 * starting from the callback of the one before, while two animator graphs load alongside. A shared
 * build record carries the results; its parallel loader gathers the graphs and extra materials,
 * and Finish runs once these are in. Setup must come before anything that loads, since it creates
 * the two helpers that the steps use.
 */
#include "characters/character_builder.h"

#include "characters/character_animation.h"
#include "characters/character_texture.h"
#include "characters/character_texture_controller.h"
#include "characters/config/character_config.h"
#include "engine/animation/animator.h"
#include "engine/render/box_collider.h"

namespace qf {
namespace {

const Vec3 OUT_OF_SIGHT{1000, 1000, 0};
// Slightly above the cat's origin, so that the shadow does not lie in the same plane as a floor at
// that height.
const Vec3 SHADOW_POSITION{0, 0.005F, 0};
constexpr int SHADOW_LAYER = 7;

/// Empty, after a warning and the callback, when `character` is no built cat.
Handle<CharacterTextureController> ControllerOf(const Node& character, const Action& callback) {
    const auto controller = character.GetComponent<CharacterTextureController>();
    // Running the callback even here lets a caller that waits for the change carry on, although
    // nothing was changed.
    if (!controller) {
        Log::Warning("{} not character", character.name);
        CallIfSet(callback);
    }
    return controller;
}

}  // namespace

QF_COMPONENT(CharacterBuilder);

/// One cat on its way. Its steps are called back by the builder's own members, so they end with it.
struct CharacterBuilder::Build {
    CreateOption option;
    // Asked only in Finish, so an owner that goes away midway does not stop the loading.
    Owner owner;
    OnCat callback;
    // Empty until LoadModel has run, and again if the node is destroyed during the build.
    Handle<Node> cat;
    Ref<Material> material;
    CharacterTextureController::ExtraMaterials extraMaterials;
    CharacterSkinData skin;
    CharacterOutfitData outfit;
    // All loads must be registered here before LoadExtraMaterials starts the wait.
    ParallelLoader loads;
};

CharacterBuilder::CharacterBuilder() = default;
CharacterBuilder::~CharacterBuilder() = default;

Handle<CharacterBuilder> CharacterBuilder::New(const ResourceLoader& loader) {
    // The prefab brings the dummy and shadow templates that the builder instantiates later.
    const auto builder = Instantiate("Prefabs/CharacterBuilder")->GetComponent<CharacterBuilder>();
    builder->Setup(loader);
    return builder;
}

void CharacterBuilder::Describe(Fields& fields) {
    fields("dummy", dummy);
    fields("shadow", shadow);
}

void CharacterBuilder::Setup(const ResourceLoader& loader) {
    resourceLoader = &loader;
    // The order matters: the texture helper is constructed from the resource helper.
    characterResource = std::make_unique<CharacterResource>(loader);
    characterTexture = std::make_unique<CharacterTexture>(*characterResource);
}

void CharacterBuilder::Initialize(Action callback) {
    characterResource->Initialize(std::move(callback));
}

void CharacterBuilder::OnDestroyed() {
    // Empty when the node is destroyed before Setup ran; there is nothing to release then.
    if (characterTexture) {
        characterTexture->Renew();
        characterResource->Renew();
        characterTexture->Dispose();
    }
}

void CharacterBuilder::Create(const CreateOption& option, Owner owner, OnCat callback) {
    // Shared, because the callbacks of the later steps need the record after this call has
    // returned.
    const auto build = std::make_shared<Build>(Build{option, std::move(owner), std::move(callback)});
    // Create initializes by itself, so callers need not call Initialize first.
    Initialize([this, build] {
        const int materialId = resourceLoader->GetCharacterConfig().GetMaterial(build->option.ModelId);
        characterResource->GetMaterial(materialId, [this, build](Ref<Material> material) {
            build->material = std::move(material);
            LoadModel(build);
        });
    });
}

void CharacterBuilder::LoadModel(const std::shared_ptr<Build>& build) {
    characterResource->GetModel(build->option.ModelId, [this, build](const Ref<TemplateAsset>& model) {
        // Without a model the dummy takes its place and goes through the same steps, so the caller
        // still gets a cat.
        build->cat = model ? Instantiate(model) : dummy.Instantiate();
        build->cat->SetLocalPosition(OUT_OF_SIGHT);
        // Added now, but given its skin, outfit and materials only in Finish.
        build->cat->AddComponent<CharacterTextureController>();
        // Must come before ComposeTextures, whose chain ends in the wait: a graph registered after
        // that would not be waited for.
        LoadAnimators(*build);
        ComposeTextures(build);
    });
}

void CharacterBuilder::LoadAnimators(Build& build) {
    const Handle<Animator> animator = build.cat->AddComponent<Animator>();
    // Stays off until the simulation graph arrives; a null graph leaves it off, while the rest of
    // the build goes on.
    animator->SetEnabled(false);
    const auto selector = build.cat->AddComponent<CharacterAnimatorSelector>();

    const auto useSimulation = [animator, selector](const Ref<AnimatorGraph>& graph) {
        animator->SetGraph(graph);
        selector->SetSimulationAnimator(graph);
        animator->SetEnabled(graph != nullptr);
    };
    const auto keepIdle = [selector](const Ref<AnimatorGraph>& graph) { selector->SetIdleAnimator(graph); };
    const int model = build.option.ModelId;
    // Guarded by the cat, so a graph that arrives after the cat was destroyed touches nothing.
    characterResource->GetAnimatorOveride(model,
                                          build.loads.NewCallbackProxy(Guarded(build.cat, useSimulation)));
    characterResource->GetIdleAnimatorOverride(model,
                                               build.loads.NewCallbackProxy(Guarded(build.cat, keepIdle)));
}

void CharacterBuilder::ComposeTextures(const std::shared_ptr<Build>& build) {
    const CreateOption option = build->option;
    // The steps are written last first, since each lambda captures the one that follows it: the
    // call at the bottom makes the skin, onSkins then asks for the outfit, and onOutfit goes on to
    // the extra materials.
    const auto onOutfit = [this, build, option](Ref<Texture> outfit) {
        build->outfit = {option.ModelId, option.OutfitId, option.Number, std::move(outfit)};
        LoadExtraMaterials(build);
    };
    const auto onSkins = [this, build, option, onOutfit](Ref<Texture> skin, const Textures& emotional) {
        build->skin = {option.ModelId, option.SkinId, std::move(skin), emotional};
        characterTexture->GenOutfitTexture(option.ModelId, option.OutfitId, option.Number, onOutfit);
    };
    characterTexture->GenAllSkinTexture(option.ModelId, option.SkinId, option.FaceId, onSkins);
}

void CharacterBuilder::LoadExtraMaterials(const std::shared_ptr<Build>& build) {
    // For a model without extra materials the loop does nothing, and the wait covers just the
    // animator graphs.
    for (const auto& [name, id] : resourceLoader->GetCharacterConfig().GetMaterialEx(build->option.ModelId)) {
        // `part` is the callback's own copy of the name, as the loop may be over when the material
        // arrives.
        const auto keep = [build, part = name](Ref<Material> material) {
            build->extraMaterials[part] = material;
        };
        characterResource->GetMaterialEx(id, build->loads.NewCallbackProxy(keep));
    }
    // Moved out, or the build would keep itself alive through its own loader.
    std::exchange(build->loads, {}).Wait([this, build] { Finish(*build); });
}

void CharacterBuilder::Finish(Build& build) {
    // Something else destroyed the cat while it was loading; the callback is not called then.
    if (!build.cat) {
        return;
    }
    // The callback is skipped here too, so callers must not count on it once their owner is gone.
    if (!build.owner.IsAlive()) {
        build.cat->Destroy();
        return;
    }
    // The cat is dressed in one go before the callback sees it, so no caller gets a half-dressed
    // one.
    build.cat->GetComponent<CharacterTextureController>()->Setup(build.skin, build.outfit,
                                                                 characterResource->GetOutlineMaterial(),
                                                                 build.material, build.extraMaterials);
    AddShadow(build.cat);
    if (build.option.HasCollider) {
        const Handle<BoxCollider> collider = build.cat->AddComponent<BoxCollider>();
        // The box stands on the cat's origin: a height of 1.2 puts the centre at 0.6, so it
        // reaches from 0 to 1.2.
        collider->size.y = resourceLoader->GetCharacterConfig().GetEmojiHeight(build.option.ModelId);
        collider->center = {0, collider->size.y / 2, 0};
    }
    CallIfSet(build.callback, build.cat);
}

void CharacterBuilder::AddShadow(const Handle<Node>& cat) const {
    const Handle<Node> blob = shadow.Instantiate(cat);
    blob->name = "Shadow";
    blob->layer = SHADOW_LAYER;
    blob->SetLocalPosition(SHADOW_POSITION);
}

void CharacterBuilder::CreateDummy(const OnCat& callback) {
    // Gets a shadow but, unlike a cat from Create, no texture controller, animator or collider is
    // added.
    const Handle<Node> cat = dummy.Instantiate();
    AddShadow(cat);
    CallIfSet(callback, cat);
}

void CharacterBuilder::ChangeSkin(const Handle<Node>& character, ChangeSkinOption option, Action callback) {
    if (const auto controller = ControllerOf(*character, callback)) {
        // The model is read from what the cat wears now, so the option needs to name just the new
        // skin and face.
        const int model = controller->CharacterSkin.ModelId;
        const auto apply = [=](Ref<Texture> skin, const Textures& emotional) {
            controller->ApplySkin({model, option.SkinId, std::move(skin), emotional});
            CallIfSet(callback);
        };
        characterTexture->GenAllSkinTexture(model, option.SkinId, option.FaceId, Guarded(controller, apply));
    }
}

void CharacterBuilder::ChangeOutfit(const Handle<Node>& character, ChangeOutfitOption option,
                                    Action callback) {
    if (const auto controller = ControllerOf(*character, callback)) {
        // Taken from the outfit record this time; the skin is left as it is.
        const int model = controller->CharacterOutfit.ModelId;
        const auto apply = [=](Ref<Texture> outfit) {
            controller->ApplyOutfit({model, option.OutfitId, option.Number, std::move(outfit)});
            CallIfSet(callback);
        };
        characterTexture->GenOutfitTexture(model, option.OutfitId, option.Number, Guarded(controller, apply));
    }
}

}  // namespace qf
