/*
 * Builds the textures that a cat wears by laying faces over skins and numbers over outfits, and
 * remembers each result under the ids asked for. A request goes through `Cached`; on a miss the
 * resource delivers the layers, `TexturesUtility` merges them in a job, and the result is stored
 * before the caller hears of it.
 */
#include "characters/character_texture.h"

#include "characters/config/textures_utility.h"

namespace qf {
namespace {

/// Answers from the cache, or has `compose` make the value and keeps it. `compose` must end with the cache.
template <class Key, class Value, class Callback, class Compose>
void Cached(std::map<Key, Value>& cache, const Key& key, Callback callback, Compose compose) {
    // Two misses for one key that overlap both compose, and the later result replaces the earlier.
    // `compose` runs before this returns, so callers may let it capture their arguments by
    // reference; what it leaves running must hold copies.
    if (const auto cached = cache.find(key); cached != cache.end()) {
        callback(cached->second);
        return;
    }
    compose([&cache, key, callback](Value value) {
        cache[key] = value;
        callback(value);
    });
}

}  // namespace

void CharacterTexture::GenSkinTexture(int modelId, int skinId, int faceId, OnLoaded<Texture> callback) {
    Cached(skinCache, {modelId, skinId, faceId}, callback, [&](OnLoaded<Texture> done) {
        resource.GetSkinAndFace(modelId, skinId, faceId,
                                Guard([this, done](Ref<Texture> skin, Ref<Texture> face) {
                                    TexturesUtility::MergeTextures(skin, {face}, this, done);
                                }));
    });
}

void CharacterTexture::GenEmotionalSkinTexture(int modelId, int skinId, OnTextures callback) {
    Cached(emoCache, {modelId, skinId}, callback, [&](std::function<void(Textures)> done) {
        const auto merge = [this, done](const Ref<Texture>& skin, const Textures& faces) {
            std::vector<TexturesUtility::MergeTextureCmd> commands;
            // The same skin can serve as the base of each command because a merge works on a copy.
            // Results keep the order of the faces, so they stay indexed by emotion.
            for (const Ref<Texture>& face : faces) {
                commands.push_back({skin, {face}});
            }
            TexturesUtility::MergeTexturesBatch(std::move(commands), this, done);
        };
        resource.GetSkinAndEmo(modelId, skinId, Guard(merge));
    });
}

void CharacterTexture::GenAllSkinTexture(int modelId, int skinId, int faceId, OnAllSkins callback) {
    // One after the other, so that the second step normally finds the skin picture in the
    // resource's cache.
    GenSkinTexture(modelId, skinId, faceId, [=, this](const Ref<Texture>& skin) {
        GenEmotionalSkinTexture(modelId, skinId,
                                [=](const Textures& emotional) { callback(skin, emotional); });
    });
}

void CharacterTexture::GenOutfitTexture(int modelId, int outfitId, int number, OnLoaded<Texture> callback) {
    Cached(outfitCache, {modelId, outfitId, number}, callback, [&](OnLoaded<Texture> done) {
        // Without a merge the result is the resource's own picture, shared and not copied.
        if (number == 0) {
            resource.GetOutfit(modelId, outfitId, Guard(done));
            return;
        }
        const auto merge = [this, done](const Ref<Texture>& outfit, const Ref<Texture>& digits, Vec2 offset) {
            TexturesUtility::MergeTextures(outfit, {{digits, offset}}, this, done);
        };
        resource.GetOutfitWithNumber(modelId, outfitId, number, Guard(merge));
    });
}

void CharacterTexture::Dispose() {
    skinCache.clear();
    emoCache.clear();
    outfitCache.clear();
    resource.Dispose();
}

}  // namespace qf
