/// Shorthands for loads through the current resource loader.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/loading/resource_loader.h"

namespace qf::wire {
struct UserBadge;
}

namespace qf::Utility {

void LoadTutorialImage(const std::string& name, Owner owner, OnSprite callback);
void LoadHomeGenIcon(uint32_t id, Owner owner, OnSprite callback);
void LoadEquipmentImageById(uint32_t id, Owner owner, OnSprite callback);
void LoadCatImage(int shape, int texture, int face, Owner owner, OnSprite callback);
void LoadLocalizedSprite(const std::string& name, Owner owner, OnSprite callback);
/// `unavailable` runs in place of the callback when the picture's bundle could not be downloaded.
void LoadNovelBG(const std::string& name, Owner owner, OnSprite callback, Action unavailable = {});
void LoadAndNewUI(const std::string& name, Owner owner, OnNewUI callback = {});

/// A part that the game does not know is shown as that layer's default.
void LoadBadge(const wire::UserBadge& badge, Owner owner, OnSprite callback);
/// Calls back once for each of the four layers, from the back.
void LoadBadgeV2(const wire::UserBadge& badge, Owner owner, std::function<void(Ref<Sprite>, Color)> callback);

}  // namespace qf::Utility
