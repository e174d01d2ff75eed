/// Lays textures over one another by their alpha: a face over a skin, a number over a shirt, a badge's
/// layers.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/texture.h"

namespace qf::TexturesUtility {

struct MergeTexturesData {
    MergeTexturesData(Ref<Texture> texture, Vec2 offset = {})
        : Texture2D(std::move(texture)), Offset(offset) {}

    Ref<Texture> Texture2D;
    /// In sizes of the overlay; a positive offset moves it left and down from the lower left corner.
    Vec2 Offset;
};

using Overlays = std::vector<MergeTexturesData>;

struct MergeTextureCmd {
    Ref<Texture> MainTexture;
    Overlays Combine;
};

// At once, for the interface's small pictures.

Ref<Texture> MergeTextures(const Ref<Texture>& mainTexture, const Overlays& combine);
/// Tints the overlays first; each pixel still weighs as much as its untinted alpha says.
Ref<Texture> MergeTexturesWithColor(const Ref<Texture>& mainTexture, Color32 color, const Overlays& combine);

// On a worker thread, for the cats' large textures. Nobody may edit the textures meanwhile. The results are
// only drawn: their pixels leave main memory once they are uploaded.

void MergeTextures(Ref<Texture> mainTexture, Overlays combine, Owner owner,
                   std::function<void(Ref<Texture>)> callback);
/// The results are in the order of the commands. Without commands it calls back at once.
void MergeTexturesBatch(std::vector<MergeTextureCmd> cmd, Owner owner,
                        std::function<void(std::vector<Ref<Texture>>)> action);

}  // namespace qf::TexturesUtility
