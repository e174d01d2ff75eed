/*
 * Turns names and ids into resource keys, and shapes what comes back before the caller's callback
 * sees it. Interface templates come from the built-in resources, while scenes and pictures go
 * through `addressableBundle`. Cat portraits and badges are put together from several sprites, so
 * their callbacks wait until the layers have answered.
 */
#include "core/loading/resource_loader.h"

#include <algorithm>

#include "characters/config/character_config.h"
#include "characters/config/textures_utility.h"
#include "core/loading/main_canvas.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

constexpr const char* DEFAULT_PORTRAIT = "cats/preview/default";
// Indexed in step with `BadgeLayers`: the order here decides which part each layer's image is
// looked up as.
constexpr std::array BADGE_PARTS{"background", "foreground", "header", "footer"};
constexpr const char* DEFAULT_LIGHT = "lights/light_default";

std::string StadiumLight(uint32_t id) {
    return fmt::format("lights/light_{}", id);
}

}  // namespace

void ResourceLoader::LoadUI(const std::string& name, Owner owner, OnTemplate callback) const {
    LoadResources<TemplateAsset>("Prefabs/" + name, std::move(owner), std::move(callback));
}

void ResourceLoader::LoadAndNewUI(const std::string& name, Owner owner, OnNewUI callback,
                                  UIPlacement placement) const {
    // Noted before the load starts, because the parent can vanish while it runs. Once the template
    // arrives, an empty `placement.parent` alone could mean either that none was given or that it
    // is gone.
    const bool needsParent = static_cast<bool>(placement.parent);
    LoadUI(name, std::move(owner), [=](const Ref<TemplateAsset>& source) {
        if (!source) {
            Fail("ui resource missing : {}", name);
        }
        if (needsParent && !placement.parent) {
            return;
        }
        Handle<Node> ui = Instantiate(source, placement.parent);
        // A given parent does not prevent the move: a template with a canvas stays under its
        // parent only with `ignoreMoveToMainCanvas`. The handle is replaced, so the callback gets
        // what the move returned.
        if (!placement.ignoreMoveToMainCanvas && ui->GetComponent<Canvas>()) {
            ui = Utility::MoveUIToMainCanvas(ui, placement.isOverlay);
        }
        CallIfSet(callback, ui);
    });
}

void ResourceLoader::LoadScene(const std::string& sceneName, Owner owner, OnScene callback,
                               LoadSceneMode mode) const {
    const auto answer = [callback](const LoadedScene& result) { CallIfSet(callback, result.Data); };
    addressableBundle.LoadScene(sceneName, owner, answer, mode);
}

void ResourceLoader::LoadScene(const std::string& sceneName, const std::string& sceneDefault, Owner owner,
                               OnScene callback, LoadSceneMode mode, Action unavailable) const {
    // `Retry` is looked at before the default, so a scene whose bundle could not be downloaded is
    // not swapped for another one; only a missing key falls through.
    const auto orDefault = [=, this](const LoadedScene& result) {
        if (result.Data) {
            CallIfSet(callback, result.Data);
        } else if (result.Retry) {
            WarnUnavailable<Scene>("resource", sceneName, unavailable);
        } else {
            Log::Warning("resource {}(Scene) not found", sceneName);
            // This picks the overload without a default, so the fallback is tried once: if it is
            // missing as well, the callback gets an empty handle.
            LoadScene(sceneDefault, owner, callback, mode);
        }
    };
    addressableBundle.LoadScene(sceneName, owner, Guard(orDefault), mode);
}

void ResourceLoader::LoadStadiumLight(uint32_t id, Owner owner, OnScene callback, Action unavailable) const {
    LoadScene(StadiumLight(id), DEFAULT_LIGHT, owner, std::move(callback), LoadSceneMode::Single,
              std::move(unavailable));
}

// Settles on the key before downloading: for id 3 it is "lights/light_3" if the bundles contain
// it, else "lights/light_default", the same fallback that `LoadStadiumLight` uses.
void ResourceLoader::FetchStadiumLight(uint32_t id, Owner owner, Action ready, Action unavailable) const {
    const std::string light = StadiumLight(id);
    addressableBundle.Prefetch(Bundles::Contains(light) ? light : DEFAULT_LIGHT, owner, std::move(ready),
                               std::move(unavailable));
}

bool ResourceLoader::IsKnownAppearance(int shape, int texture, int face) const {
    if (!characterConfig.IsHaveModel(shape)) {
        Log::Warning("LoadCatImage shap not found ({})", shape);
        return false;
    }
    if (texture < 0 || texture > characterConfig.GetSkinCount(shape)) {
        Log::Warning("LoadCatImage texture out of range ({})", texture);
        return false;
    }
    if (face < 0 || face > characterConfig.GetFaceCount(shape)) {
        Log::Warning("LoadCatImage face out of range ({})", face);
        return false;
    }
    return true;
}

void ResourceLoader::LoadCatImage(int shape, int texture, int face, Owner owner, OnSprite callback,
                                  bool forceDefault) const {
    if (forceDefault || !IsKnownAppearance(shape, texture, face)) {
        Load<Sprite>(DEFAULT_PORTRAIT, owner, std::move(callback));
        return;
    }
    // One empty layer is enough to drop the whole picture for the default portrait, and the return
    // keeps the callback from being answered twice.
    const auto compose = [=, this](const std::vector<LoadedResult<Sprite>>& layers) {
        for (const LoadedResult<Sprite>& layer : layers) {
            if (!layer.Data) {
                Log::Warning("resource {}(Sprite) not found", layer.Name);
                Load<Sprite>(DEFAULT_PORTRAIT, owner, callback);
                return;
            }
        }
        const Sprite& skin = *layers.front().Data;
        const Sprite& features = *layers.back().Data;
        CallIfSet(callback,
                  skin.WithTexture(TexturesUtility::MergeTextures(skin.texture, {features.texture})));
    };
    // `compose` takes the first result as the skin and the last as the face, so this order
    // matters. Shape 2, texture 1 and face 3 give "cats/preview/skins/2-1" and
    // "cats/preview/faces/2-3".
    const std::vector keys{fmt::format("cats/preview/skins/{}-{}", shape, texture),
                           fmt::format("cats/preview/faces/{}-{}", shape, face)};
    addressableBundle.Load<Sprite>(keys, owner, Guard(compose));
}

void ResourceLoader::LoadCatFusionImage(Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("cats/preview/", "fusion", owner, std::move(callback));
}

void ResourceLoader::LoadBadgeLayers(const BadgeLayers& layers, const Owner& owner,
                                     std::function<void(const Sprites&)> callback) const {
    // Sized up front and written by index, so layers may arrive in any order. Shared ownership
    // keeps it alive for callbacks that run after this method has returned.
    const auto sprites = std::make_shared<Sprites>(layers.size());
    ParallelLoader loader;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const auto store = [sprites, index](Ref<Sprite> sprite) { (*sprites)[index] = std::move(sprite); };
        auto done = loader.NewCallbackProxy(store);
        // A layer whose bundle cannot be downloaded stays empty, so that the badge does not hold up what
        // waits for it.
        LoadBadgePartImage(layers[index].image, BADGE_PARTS[index], owner, done,
                           [done]() mutable { done(Ref<Sprite>{}); });
    }
    loader.Wait([sprites, callback] { callback(*sprites); });
}

void ResourceLoader::LoadBadgeImage(const BadgeLayers& layers, Owner owner, OnSprite callback) const {
    LoadBadgeLayers(layers, owner, [layers, callback](const Sprites& sprites) {
        if (std::ranges::any_of(sprites, [](const Ref<Sprite>& sprite) { return !sprite; })) {
            CallIfSet(callback, nullptr);
            return;
        }
        // The background is both the starting picture and the first layer merged: index 0 merges
        // it with `layers[0].color`, then indexes 1 to 3 add foreground, header and footer, each
        // with its own colour.
        Ref<Texture> badge = sprites.front()->texture;
        for (std::size_t index = 0; index < layers.size(); ++index) {
            badge = TexturesUtility::MergeTexturesWithColor(badge, layers[index].color,
                                                            {sprites[index]->texture});
        }
        CallIfSet(callback, sprites.front()->WithTexture(badge));
    });
}

void ResourceLoader::LoadBadgeImageV2(const BadgeLayers& layers, Owner owner,
                                      std::function<void(Ref<Sprite>, Color)> callback) const {
    LoadBadgeLayers(layers, owner, [layers, callback](const Sprites& sprites) {
        // The callback is not told the index. If only the foreground is empty, it runs three
        // times, and its second call is the header.
        for (std::size_t index = 0; index < layers.size(); ++index) {
            if (sprites[index]) {
                CallIfSet(callback, sprites[index], Color::From(layers[index].color));
            }
        }
    });
}

}  // namespace qf
