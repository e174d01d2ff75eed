/// Frees memory that nothing uses.
#pragma once

#include "engine/assets/texture.h"

namespace qf::Assets {

/// Forgets every cached asset that nothing else refers to, and gives the memory that freed back to the
/// system.
void UnloadUnused();
/// Whether nothing but the cache holds the picture besides `picture` itself: its own entry, and the sprite
/// of its key when nothing else holds that sprite. Nothing shows such a picture. False for a picture that is
/// not cached.
bool IsOnlyCached(const Ref<const Texture>& picture);

}  // namespace qf::Assets
