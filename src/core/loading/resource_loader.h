/// The one service through which screens get their pictures, templates, sounds and scenes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/loading/addressable_bundle.h"
#include "data/tables/enums.h"

namespace qf {

class AudioClip;
class CharacterConfig;
class TemplateAsset;
struct Material;
struct Sprite;

enum class PlayerActionEffect { TACKLE, HIT };

template <class T>
using OnLoaded = std::function<void(Ref<T>)>;
using OnSprite = OnLoaded<Sprite>;
using OnTemplate = OnLoaded<TemplateAsset>;
using OnNewUI = std::function<void(Handle<Node>)>;

/// Where a new UI object goes. By default, one with a canvas goes to the main canvas's UI layer.
struct UIPlacement {
    Handle<Node> parent{};
    bool ignoreMoveToMainCanvas = false;
    bool isOverlay = false;
};

struct BadgeLayer {
    std::string image;
    Color32 color;
};

/// Background, foreground, header, footer.
using BadgeLayers = std::array<BadgeLayer, 4>;

/// Every load calls back in a later frame, and ends with its owner. A missing key is a warning where its
/// folder has a "default" to stand in; otherwise it is an error, and the callback is not called. A key whose
/// bundle could not be downloaded is only a warning, and the callback is not called either: a load that is
/// given an `unavailable` action runs that instead.
class ResourceLoader : public Lifetime {
public:
    /// Both must outlive the loader.
    ResourceLoader(const CharacterConfig& characterConfig, const IAddressableBundle& addressableBundle)
        : characterConfig(characterConfig), addressableBundle(addressableBundle) {}

    const CharacterConfig& GetCharacterConfig() const { return characterConfig; }
    const IAddressableBundle& GetAddressableBundle() const { return addressableBundle; }

    // Any key

    /// Answers null for a missing key.
    template <class T>
    void LoadAddressables(const std::string& targetResource, Owner owner, OnLoaded<T> callback) const {
        addressableBundle.Load<T>(targetResource, owner,
                                  [callback](LoadedResult<T> result) { CallIfSet(callback, result.Data); });
    }

    /// `unavailable` runs in place of the callback when a bundle could not be downloaded.
    template <class T>
    void Load(const std::string& targetResource, Owner owner, OnLoaded<T> callback,
              Action unavailable = {}) const {
        LoadOrFail<T>("resource", targetResource, owner, std::move(callback), std::move(unavailable));
    }

    /// `unavailable` runs in place of the callback when a bundle could not be downloaded.
    template <class T>
    void Load(const std::string& targetResource, const std::string& defaultResource, Owner owner,
              OnLoaded<T> callback, Action unavailable = {}) const {
        addressableBundle.Load<T>(
            targetResource, owner, Guard([=, this](LoadedResult<T> result) {
                if (result.Data) {
                    CallIfSet(callback, result.Data);
                } else if (result.Retry) {
                    WarnUnavailable<T>("resource", targetResource, unavailable);
                } else {
                    Log::Warning("resource {}({}) not found", targetResource, TypeName(typeid(T)));
                    LoadOrFail<T>("default resource", defaultResource, owner, callback, unavailable);
                }
            }));
    }

    /// A built-in resource, or null.
    template <class T>
    void LoadResources(std::string targetResource, Owner owner, OnLoaded<T> callback) const {
        Assets::Load<T>(std::move(targetResource), std::move(owner), std::move(callback));
    }

    // Interface templates, which are built in below "Prefabs/"

    void LoadUI(const std::string& name, Owner owner, OnTemplate callback) const;
    /// Nothing is created once the owner, or the given parent, is gone.
    void LoadAndNewUI(const std::string& name, Owner owner, OnNewUI callback = {},
                      UIPlacement placement = {}) const;

    // Scenes; the handle is empty when neither key can be loaded.

    using OnScene = std::function<void(Handle<Scene>)>;
    void LoadScene(const std::string& sceneName, Owner owner, OnScene callback, LoadSceneMode mode) const;
    /// `unavailable` runs in place of the callback when the scene's bundle could not be downloaded.
    void LoadScene(const std::string& sceneName, const std::string& sceneDefault, Owner owner,
                   OnScene callback, LoadSceneMode mode, Action unavailable = {}) const;
    /// Replaces the loaded scenes, so the owner must be one that survives that.
    void LoadStadiumLight(uint32_t id, Owner owner, OnScene callback, Action unavailable = {}) const;
    /// Downloads the lights' bundle ahead, so that the scene change does not wait on it.
    void FetchStadiumLight(uint32_t id, Owner owner, Action ready, Action unavailable) const;

    // Composed pictures

    /// The face over the skin, or the default portrait for an appearance that does not exist.
    void LoadCatImage(int shape, int texture, int face, Owner owner, OnSprite callback,
                      bool forceDefault = false) const;
    /// The four tinted layers as one picture; null when a layer's bundle could not be downloaded.
    void LoadBadgeImage(const BadgeLayers& layers, Owner owner, OnSprite callback) const;
    /// Calls back once for each layer, in order, leaving out a layer whose bundle could not be downloaded.
    void LoadBadgeImageV2(const BadgeLayers& layers, Owner owner,
                          std::function<void(Ref<Sprite>, Color)> callback) const;

    // Families of keys

    /// `unavailable` runs in place of the callback when the clip's bundle could not be downloaded.
    void LoadSound(const std::string& name, Owner owner, OnLoaded<AudioClip> callback,
                   Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the picture's bundle could not be downloaded.
    void LoadItemImage(const std::string& name, Owner owner, OnSprite callback,
                       Action unavailable = {}) const;
    void LoadUniqueImage(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadEquipmentImage(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadShopItem(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadCurrency(const std::string& name, Owner owner, OnSprite callback) const;
    /// `unavailable` runs in place of the callback when the picture's bundle could not be downloaded.
    void LoadMapImage(const std::string& name, Owner owner, OnSprite callback, Action unavailable = {}) const;
    void LoadStageImage(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadWorldMapImage(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadLocalizedSprite(const std::string& name, Owner owner, OnSprite callback) const;
    /// `unavailable` runs in place of the callback when the icon's bundle could not be downloaded.
    void LoadGachaIcon(const std::string& name, Owner owner, OnSprite callback,
                       Action unavailable = {}) const;
    void LoadTutorialImage(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadGenerateItemIcon(uint32_t id, Owner owner, OnSprite callback) const;
    /// `unavailable` runs in place of the callback when the picture's bundle could not be downloaded.
    void LoadNovelBG(const std::string& name, Owner owner, OnSprite callback, Action unavailable = {}) const;
    void LoadNovelChatacterModel(const std::string& name, Owner owner, OnSprite callback) const;
    void LoadTile(uint32_t id, Owner owner, OnLoaded<Material> callback) const;
    void LoadWallpaper(uint32_t id, Owner owner, OnLoaded<Material> callback) const;
    /// `unavailable` runs in place of the callback when the picture's bundle could not be downloaded.
    void LoadGachaImage(const std::string& name, Owner owner, OnTemplate callback,
                        Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the template's bundle could not be downloaded.
    void LoadAnimationLobby(const std::string& name, Owner owner, OnTemplate callback,
                            Action unavailable = {}) const;
    // The same for the match's templates.
    void LoadAnimationSimulation(const std::string& name, Owner owner, OnTemplate callback,
                                 Action unavailable = {}) const;
    void LoadPlayerActionEffect(PlayerActionEffect effect, Owner owner, OnTemplate callback,
                                Action unavailable = {}) const;
    void LoadItemEffect(int id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    void LoadStadium(uint32_t id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    void LoadEmoji(int id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the furniture's bundle could not be downloaded.
    void LoadFurniture(uint32_t id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    /// What every piece of furniture shares, such as "Highlight"; it has no default.
    void LoadFurnitureShare(const std::string& name, Owner owner, OnTemplate callback,
                            Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the room shell's bundle could not be downloaded.
    void LoadRoomTheme(uint32_t id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the art's bundle could not be downloaded.
    void LoadPromotionBanner(uint32_t id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    void LoadPromotionWindow(uint32_t id, Owner owner, OnTemplate callback, Action unavailable = {}) const;
    /// `unavailable` runs in place of the callback when the part's bundle could not be downloaded.
    void LoadBadgePartImage(const std::string& name, const std::string& part, Owner owner, OnSprite callback,
                            Action unavailable = {}) const;
    void LoadCatFusionImage(Owner owner, OnSprite callback) const;
    /// Answers null, at once, for anything but silver and gold.
    void LoadCurrency(CurrencyType type, Owner owner, OnSprite callback) const;

private:
    using Sprites = std::vector<Ref<Sprite>>;

    /// The key's bundle could not be downloaded, as is logged already, such as while the player is offline:
    /// what would show it stays as it is, and the game goes on, with `unavailable` where the caller has one.
    template <class T>
    static void WarnUnavailable(const char* what, const std::string& key, const Action& unavailable = {}) {
        Log::Warning("{} {}({}) is unavailable until its bundle can be downloaded", what, key,
                     TypeName(typeid(T)));
        CallIfSet(unavailable);
    }

    template <class T>
    void LoadOrFail(const char* what, const std::string& key, const Owner& owner, OnLoaded<T> callback,
                    Action unavailable = {}) const {
        addressableBundle.Load<T>(key, owner, [=](LoadedResult<T> result) {
            if (!result.Data && result.Retry) {
                WarnUnavailable<T>(what, key, unavailable);
                return;
            }
            if (!result.Data) {
                Fail("{} {}({}) not found", what, key, TypeName(typeid(T)));
            }
            CallIfSet(callback, result.Data);
        });
    }

    template <class T>
    void LoadFrom(const std::string& folder, const std::string& name, const Owner& owner,
                  OnLoaded<T> callback, Action unavailable = {}) const {
        Load<T>(folder + name, folder + "default", owner, std::move(callback), std::move(unavailable));
    }

    bool IsKnownAppearance(int shape, int texture, int face) const;
    void LoadBadgeLayers(const BadgeLayers& layers, const Owner& owner,
                         std::function<void(const Sprites&)> callback) const;

    const CharacterConfig& characterConfig;
    const IAddressableBundle& addressableBundle;
};

}  // namespace qf
