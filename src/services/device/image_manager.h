/// Makes pictures for the canvas out of textures.
#pragma once

#include "engine/assets/texture.h"

namespace qf::ImageManager {

/// The whole texture, with the pivot at its centre; null for no texture.
inline Ref<Sprite> GetSprite(Ref<Texture> texture) {
    return texture ? Sprite::Of(std::move(texture)) : nullptr;
}

}  // namespace qf::ImageManager
