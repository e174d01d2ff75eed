/*
 * Hands each load to the loader that is current at the time of the call, together with the owner
 * and the callback, and keeps nothing itself. Equipment and badges are first translated from ids
 * to image names by the lookups; the other loads pass their arguments straight through.
 */
#include "core/state/loads.h"

#include "core/state/lookups.h"
#include "core/state/services.h"

namespace qf::Utility {
namespace {

BadgeLayer LayerOf(uint32_t partId, uint32_t colorId) {
    // Only the picture falls back for an unknown part; its colour is still looked up.
    const std::optional<Database::UniqueEntry> part = GetUniqueEntryById(partId);
    return {part ? part->Image() : "default", Database::GetColorFromId(colorId).ToBytes()};
}

// Both badge loads use this order, background, foreground, header, footer, so a change here alters
// both.
BadgeLayers LayersOf(const wire::UserBadge& badge) {
    return {LayerOf(badge.background, badge.background_color),
            LayerOf(badge.foreground, badge.foreground_color), LayerOf(badge.header, badge.header_color),
            LayerOf(badge.footer, badge.footer_color)};
}

}  // namespace

void LoadTutorialImage(const std::string& name, Owner owner, OnSprite callback) {
    CurrentResourceLoader().LoadTutorialImage(name, owner, std::move(callback));
}

void LoadHomeGenIcon(uint32_t id, Owner owner, OnSprite callback) {
    CurrentResourceLoader().LoadGenerateItemIcon(id, owner, std::move(callback));
}

void LoadEquipmentImageById(uint32_t id, Owner owner, OnSprite callback) {
    // An unknown id still leads to a load, of the placeholder entry's image.
    CurrentResourceLoader().LoadEquipmentImage(GetEquipmentEntryById(id).Image(), owner, std::move(callback));
}

void LoadCatImage(int shape, int texture, int face, Owner owner, OnSprite callback) {
    CurrentResourceLoader().LoadCatImage(shape, texture, face, owner, std::move(callback));
}

void LoadLocalizedSprite(const std::string& name, Owner owner, OnSprite callback) {
    CurrentResourceLoader().LoadLocalizedSprite(name, owner, std::move(callback));
}

void LoadNovelBG(const std::string& name, Owner owner, OnSprite callback, Action unavailable) {
    CurrentResourceLoader().LoadNovelBG(name, owner, std::move(callback), std::move(unavailable));
}

void LoadAndNewUI(const std::string& name, Owner owner, OnNewUI callback) {
    CurrentResourceLoader().LoadAndNewUI(name, owner, std::move(callback));
}

void LoadBadge(const wire::UserBadge& badge, Owner owner, OnSprite callback) {
    CurrentResourceLoader().LoadBadgeImage(LayersOf(badge), owner, std::move(callback));
}

// The loader runs this one callback several times, so it must not use up what it captured on the
// first call.
void LoadBadgeV2(const wire::UserBadge& badge, Owner owner,
                 std::function<void(Ref<Sprite>, Color)> callback) {
    CurrentResourceLoader().LoadBadgeImageV2(LayersOf(badge), owner, std::move(callback));
}

}  // namespace qf::Utility
