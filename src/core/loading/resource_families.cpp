// Where in the bundles each family of assets lies.
#include "core/loading/resource_loader.h"
#include "data/tables/enum_text.h"
#include "engine/assets/texture.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace qf {

// The folder is added here, so callers pass "click" and not "sounds/click".
void ResourceLoader::LoadSound(const std::string& name, Owner owner, OnLoaded<AudioClip> callback,
                               Action unavailable) const {
    LoadFrom<AudioClip>("sounds/", name, owner, std::move(callback), std::move(unavailable));
}

// Uses the same folder as LoadUniqueImage, so a name means the same sprite in both; only this one
// takes an `unavailable` action.
void ResourceLoader::LoadItemImage(const std::string& name, Owner owner, OnSprite callback,
                                   Action unavailable) const {
    LoadFrom<Sprite>("items/", name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadUniqueImage(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("items/", name, owner, std::move(callback));
}

void ResourceLoader::LoadEquipmentImage(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("equipments/", name, owner, std::move(callback));
}

void ResourceLoader::LoadShopItem(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("shops/", name, owner, std::move(callback));
}

// The name is passed on as given. The overload for a CurrencyType puts the enum's name in lower
// case first, so it asks for "gold" here.
void ResourceLoader::LoadCurrency(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("currencies/", name, owner, std::move(callback));
}

// Map backgrounds, stage images and world maps each have a folder of their own below "maps/", so
// one name can stand in all three without a clash.
void ResourceLoader::LoadMapImage(const std::string& name, Owner owner, OnSprite callback,
                                  Action unavailable) const {
    LoadFrom<Sprite>("maps/bg/", name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadStageImage(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("maps/stage/", name, owner, std::move(callback));
}

void ResourceLoader::LoadWorldMapImage(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("maps/world/", name, owner, std::move(callback));
}

// No language is added to the name here, only the folder.
void ResourceLoader::LoadLocalizedSprite(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("localized-sprites/", name, owner, std::move(callback));
}

void ResourceLoader::LoadGachaIcon(const std::string& name, Owner owner, OnSprite callback,
                                   Action unavailable) const {
    LoadFrom<Sprite>("gacha-icons/", name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadTutorialImage(const std::string& name, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("tutorial/", name, owner, std::move(callback));
}

// The id becomes plain decimal text without padding: 12 asks for "12" in "home-gen/icons/".
void ResourceLoader::LoadGenerateItemIcon(uint32_t id, Owner owner, OnSprite callback) const {
    LoadFrom<Sprite>("home-gen/icons/", std::to_string(id), owner, std::move(callback));
}

// Joins the whole key itself and calls Load, not LoadFrom: "school" becomes "bg/school".
void ResourceLoader::LoadNovelBG(const std::string& name, Owner owner, OnSprite callback,
                                 Action unavailable) const {
    Load<Sprite>("bg/" + name, owner, std::move(callback), std::move(unavailable));
}

// Joins its key like LoadNovelBG, so "hero" becomes "model/hero". It loads a sprite, although the
// folder is called "model/".
void ResourceLoader::LoadNovelChatacterModel(const std::string& name, Owner owner, OnSprite callback) const {
    Load<Sprite>("model/" + name, owner, std::move(callback));
}

// Loads a material, not a sprite. Tiles and wallpapers lie in separate folders, so tile 5 and
// wallpaper 5 are different assets.
void ResourceLoader::LoadTile(uint32_t id, Owner owner, OnLoaded<Material> callback) const {
    LoadFrom<Material>("room/tiles/", std::to_string(id), owner, std::move(callback));
}

void ResourceLoader::LoadWallpaper(uint32_t id, Owner owner, OnLoaded<Material> callback) const {
    LoadFrom<Material>("room/wallpapers/", std::to_string(id), owner, std::move(callback));
}

// Loads a template in spite of its name; the sprite of the "gacha-icons/" family comes from
// LoadGachaIcon.
void ResourceLoader::LoadGachaImage(const std::string& name, Owner owner, OnTemplate callback,
                                    Action unavailable) const {
    LoadFrom<TemplateAsset>("gachas/", name, owner, std::move(callback), std::move(unavailable));
}

// The capital letter in "Lobby/" is part of the text that is asked for, as it is in "Simulation/"
// below; the other folders are in lower case.
void ResourceLoader::LoadAnimationLobby(const std::string& name, Owner owner, OnTemplate callback,
                                        Action unavailable) const {
    LoadFrom<TemplateAsset>("animations/Lobby/", name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadAnimationSimulation(const std::string& name, Owner owner, OnTemplate callback,
                                             Action unavailable) const {
    LoadFrom<TemplateAsset>("animations/Simulation/", name, owner, std::move(callback),
                            std::move(unavailable));
}

// The asset's name is the enum member's name in lower case, so renaming a member of
// PlayerActionEffect also changes which asset is asked for.
void ResourceLoader::LoadPlayerActionEffect(PlayerActionEffect effect, Owner owner, OnTemplate callback,
                                            Action unavailable) const {
    LoadFrom<TemplateAsset>("effects/actions/", ToLowerAscii(EnumName(effect)), owner, std::move(callback),
                            std::move(unavailable));
}

// The id is signed and its range is not checked here; -1 would ask for "-1".
void ResourceLoader::LoadItemEffect(int id, Owner owner, OnTemplate callback, Action unavailable) const {
    LoadFrom<TemplateAsset>("effects/items/", std::to_string(id), owner, std::move(callback),
                            std::move(unavailable));
}

void ResourceLoader::LoadStadium(uint32_t id, Owner owner, OnTemplate callback, Action unavailable) const {
    LoadFrom<TemplateAsset>("stadiums/", std::to_string(id), owner, std::move(callback),
                            std::move(unavailable));
}

// The name has a prefix besides its folder: id 7 asks for "emoji-7" in "emojicons/".
void ResourceLoader::LoadEmoji(int id, Owner owner, OnTemplate callback, Action unavailable) const {
    LoadFrom<TemplateAsset>("emojicons/", fmt::format("emoji-{}", id), owner, std::move(callback),
                            std::move(unavailable));
}

// Models go by their number, while the assets of LoadFurnitureShare go by name in a folder beside
// them.
void ResourceLoader::LoadFurniture(uint32_t id, Owner owner, OnTemplate callback, Action unavailable) const {
    LoadFrom<TemplateAsset>("furnitures/model/", std::to_string(id), owner, std::move(callback),
                            std::move(unavailable));
}

// Passes Load a finished key, so "lamp" becomes "furnitures/share/lamp".
void ResourceLoader::LoadFurnitureShare(const std::string& name, Owner owner, OnTemplate callback,
                                        Action unavailable) const {
    Load<TemplateAsset>("furnitures/share/" + name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadRoomTheme(uint32_t id, Owner owner, OnTemplate callback, Action unavailable) const {
    LoadFrom<TemplateAsset>("theme/", std::to_string(id), owner, std::move(callback), std::move(unavailable));
}

// Banners and windows differ only in their folder, so the same id can name one of each: 9 is "9"
// in "promotions/banners/" here and "9" in "promotions/windows/" below.
void ResourceLoader::LoadPromotionBanner(uint32_t id, Owner owner, OnTemplate callback,
                                         Action unavailable) const {
    LoadFrom<TemplateAsset>("promotions/banners/", std::to_string(id), owner, std::move(callback),
                            std::move(unavailable));
}

void ResourceLoader::LoadPromotionWindow(uint32_t id, Owner owner, OnTemplate callback,
                                         Action unavailable) const {
    LoadFrom<TemplateAsset>("promotions/windows/", std::to_string(id), owner, std::move(callback),
                            std::move(unavailable));
}

// The part is a folder level of its own: the part "frame" with the name "3" asks for "3" in
// "badges/frame/". An empty part would leave two slashes in a row.
void ResourceLoader::LoadBadgePartImage(const std::string& name, const std::string& part, Owner owner,
                                        OnSprite callback, Action unavailable) const {
    LoadFrom<Sprite>("badges/" + part + "/", name, owner, std::move(callback), std::move(unavailable));
}

void ResourceLoader::LoadCurrency(CurrencyType type, Owner owner, OnSprite callback) const {
    // Only these two types lead to a load: Silver asks for "silver" in "currencies/".
    if (type == CurrencyType::Silver || type == CurrencyType::Gold) {
        LoadCurrency(ToLowerAscii(EnumName(type)), owner, std::move(callback));
    } else if (owner.IsAlive()) {
        // No load starts for the other types, so the null answer comes within this call. The owner
        // is tested here because no load does it; once it is gone, the callback is dropped.
        CallIfSet(callback, nullptr);
    }
}

}  // namespace qf
