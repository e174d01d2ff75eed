/*
 * Turns ids of models, skins, faces and outfits into asset keys, loads what the keys name and
 * keeps it in one cache. A getter that takes a model first swaps a bad id for 0, then asks `Get`
 * for one asset, or `GetTextures` for pictures that must arrive together. `Get` answers from the
 * cache or loads: pictures through `LoadPicture`, other types straight from the bundle.
 * `Initialize` preloads the animator and outline material into members of their own, which
 * `Dispose` leaves in place when it empties the cache.
 */
#include "characters/character_resource.h"

#include "characters/config/character_config.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/decode_on_worker.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

// For example, `Key("skins/{}-{}", 2, 1)` gives `cats/characters/skins/2-1`.
template <class... Args>
std::string Key(fmt::format_string<Args...> format, Args&&... args) {
    return "cats/characters/" + fmt::format(format, std::forward<Args>(args)...);
}

/// `id` when it is one of `count`; otherwise 0, with a warning.
int ValidInSet(std::string_view what, int id, int count, int modelId) {
    // Ids count from 0: with a count of 3, ids 0 to 2 pass and 3 becomes 0. With a count of 0 even
    // id 0 is warned about.
    if (id >= 0 && id < count) {
        return id;
    }
    Log::Warning("{} id out fo range {} in set {}", what, id, modelId);
    return 0;
}

}  // namespace

CharacterResource::CharacterResource(const ResourceLoader& loader)
    : config(loader.GetCharacterConfig()), bundle(loader.GetAddressableBundle()) {}

// The cache forgets the type and the cast back is unchecked, so a key must be asked for with the
// same `T` each time. Requests for one key that overlap each start a load, and the last answer
// stays in the cache.
template <class T>
void CharacterResource::Get(const std::string& key, OnLoaded<T> callback) {
    if (const auto cached = cache.find(key); cached != cache.end()) {
        callback(std::static_pointer_cast<T>(cached->second));
        return;
    }
    const auto keep = [this, key, callback](const Ref<T>& data) {
        // A failure is not cached, so the next request for the key tries again.
        if (data) {
            cache[key] = data;
        } else {
            Log::Error("resource {}({}) not found", key, TypeName(typeid(T)));
        }
        callback(data);
    };
    if constexpr (std::is_same_v<T, Texture>) {
        LoadPicture(key, keep);
    } else {
        bundle.Load<T>(key, this, [keep](const LoadedResult<T>& result) { keep(result.Data); });
    }
}

void CharacterResource::LoadPicture(const std::string& key, OnLoaded<Texture> callback) {
    if (!bundle.IsReady()) {
        // Answered as any load before the bundles are ready.
        bundle.Load<Texture>(key, this,
                             [callback](const LoadedResult<Texture>& result) { callback(result.Data); });
        return;
    }
    // The worker looks for the picture only after `Fetch` has reported success; otherwise the null
    // answer lets `keep` log the key and pass the failure on.
    Bundles::Fetch(key, this, [this, key, callback](bool mounted) {
        if (mounted) {
            Assets::FindOnWorker<Texture>(key, this, callback);
        } else {
            callback(nullptr);
        }
    });
}

void CharacterResource::GetTextures(const std::vector<std::string>& keys,
                                    std::function<void(const Textures&)> callback) {
    // Sized up front so that an answer lands in the slot of its key, whatever order the loads end
    // in; callers pick the layers by that position. The shared pointer keeps the slots alive until
    // the last answer.
    const auto textures = std::make_shared<Textures>(keys.size());
    ParallelLoader loader;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // A clear pixel stands in for a missing layer, and changes nothing when it is merged.
        Get<Texture>(keys[index], loader.NewCallbackProxy([textures, index](Ref<Texture> texture) {
            (*textures)[index] = texture ? texture : std::make_shared<Texture>(Vec2i(1));
        }));
    }
    loader.Wait([textures, callback] { callback(*textures); });
}

void CharacterResource::Initialize(Action callback) {
    if (ready) {
        CallIfSet(callback);
        return;
    }
    // An empty callback is queued too, because the length of the queue is what shows that a
    // preload is under way: the first caller starts it, later ones only wait.
    waitingForPreload.push_back(std::move(callback));
    if (waitingForPreload.size() > 1) {
        return;
    }
    Get<AnimatorGraph>(Key("share/animator"), [this](Ref<AnimatorGraph> graph) {
        animatorTemplate = std::move(graph);
        Get<Material>(Key("share/materials/Outline"), [this](Ref<Material> material) {
            outlineMaterial = std::move(material);
            // Set before the callbacks run, so that one which calls `Initialize` again is answered
            // at once. The exchange detaches the queue before the loop walks it. A failed asset
            // also ends up here, with its member left null.
            ready = true;
            for (const Action& waiting : std::exchange(waitingForPreload, {})) {
                RunLogged([&] { CallIfSet(waiting); });
            }
        });
    });
}

// `T` follows from the callback's type. The id is not checked against the configuration: an
// unknown one is logged by `Get` and answered with null.
void CharacterResource::GetMaterial(int id, OnLoaded<Material> callback) {
    Get(Key("share/materials/{}", id), std::move(callback));
}

void CharacterResource::GetMaterialEx(int id, OnLoaded<Material> callback) {
    Get(Key("share/materials/ex/{}", id), std::move(callback));
}

void CharacterResource::GetModel(int modelId, OnTemplate callback) {
    Get(Key("models/{}", ValidModel(modelId)), std::move(callback));
}

void CharacterResource::GetAnimatorOveride(int modelId, OnLoaded<AnimatorGraph> callback) {
    Get(Key("animators/{}", ValidModel(modelId)), std::move(callback));
}

void CharacterResource::GetIdleAnimatorOverride(int modelId, OnLoaded<AnimatorGraph> callback) {
    Get(Key("idle-animators/{}", ValidModel(modelId)), std::move(callback));
}

void CharacterResource::GetSkinAndFace(int modelId, int skinId, int faceId, OnSkinAndFace callback) {
    const int model = ValidModel(modelId);
    const std::string skin = SkinKey(model, skinId);
    const std::string face =
        Key("faces/{}-{}", model, ValidInSet("face", faceId, config.GetFaceCount(model), model));
    GetTextures({skin, face}, [callback](const Textures& loaded) { callback(loaded[0], loaded[1]); });
}

// The skin leads the keys and the face of emotion `e` follows at `e + 1`: with 6 emotions there
// are 7 keys, and the callback gets the last 6 renumbered from 0.
void CharacterResource::GetSkinAndEmo(int modelId, int skinId, OnSkinAndEmo callback) {
    const int model = ValidModel(modelId);
    std::vector keys{SkinKey(model, skinId)};
    for (int emotion = 0; emotion < config.EmotionalCount(); ++emotion) {
        keys.push_back(Key("emotional-faces/{}-{}", model, emotion));
    }
    GetTextures(keys, [callback](const Textures& loaded) {
        callback(loaded.front(), Textures(loaded.begin() + 1, loaded.end()));
    });
}

void CharacterResource::GetOutfit(int modelId, int outfitId, OnLoaded<Texture> callback) {
    const int model = ValidModel(modelId);
    const int outfit = ValidInSet("outfit", outfitId, config.OutfitCount(), model);
    // A single key still goes through `GetTextures`, so that a missing picture arrives as the
    // clear pixel and not as null.
    GetTextures({OutfitKey(model, outfit)}, [callback](const Textures& loaded) { callback(loaded[0]); });
}

void CharacterResource::GetOutfitWithNumber(int modelId, int outfitId, int number,
                                            OnOutfitWithNumber callback) {
    const int model = ValidModel(modelId);
    // Has to come before the colour lookup below, which throws for an outfit outside the list.
    if (outfitId < 0 || outfitId >= config.OutfitCount()) {
        Log::Warning("outfit id out fo range {}", outfitId);
        outfitId = 0;
    }
    // The count itself is allowed: with a count of 99, numbers 0 to 99 pass.
    if (number < 0 || number > config.NumbersCount()) {
        Log::Warning("number out fo range {}", number);
        // The outfit stands in for its own digits: laid over itself without a shift, a picture
        // does not change, so the caller can merge as usual.
        GetOutfit(model, 0, [callback](const Ref<Texture>& outfit) { callback(outfit, outfit, {}); });
        return;
    }
    const std::string digits = Key("share/numbers/{}-{}", config.GetOutfitNumberColor(outfitId), number);
    const Vec2 offset = config.GetOutfitOffset(config.GetOutfitUV(model));
    GetTextures({OutfitKey(model, outfitId), digits},
                [callback, offset](const Textures& loaded) { callback(loaded[0], loaded[1], offset); });
}

void CharacterResource::Dispose() {
    // The detached map holds its references until the loop ends, so the assets outlast the
    // `Release` calls made here.
    for (const auto& [key, asset] : std::exchange(cache, {})) {
        Assets::Release(key);
    }
}

int CharacterResource::ValidModel(int modelId) const {
    if (config.IsHaveModel(modelId)) {
        return modelId;
    }
    Log::Warning("model id not found {}", modelId);
    return 0;
}

// `modelId` must have passed `ValidModel`, since it goes into the key unchecked.
std::string CharacterResource::SkinKey(int modelId, int skinId) const {
    return Key("skins/{}-{}", modelId, ValidInSet("skin", skinId, config.GetSkinCount(modelId), modelId));
}

// Models with the same layout share their outfit pictures: layout 1 and outfit 3 give
// `share/outfits/1-3` for each of them.
std::string CharacterResource::OutfitKey(int modelId, int outfitId) const {
    return Key("share/outfits/{}-{}", config.GetOutfitUV(modelId), outfitId);
}

}  // namespace qf
