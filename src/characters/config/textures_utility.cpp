/*
 * Merges pictures pixel by pixel on the CPU. The forms that return a texture do the work at once;
 * those that take an owner and a callback wrap it in a job and mark the results for video memory
 * only. All of them start from a copy of the main texture and lay the overlays on it in order, so
 * a later one covers an earlier one.
 */
#include "characters/config/textures_utility.h"

#include <algorithm>
#include <cstdint>

namespace qf::TexturesUtility {
namespace {

constexpr float FULL = 255;
constexpr Color32 UNTINTED{255, 255, 255, 255};

// Multiplies the two as fractions of 255: value 200 with tint 128 gives 100, and tint 255 leaves
// the value as it was.
std::uint8_t TintChannel(std::uint8_t value, std::uint8_t tint) {
    return static_cast<std::uint8_t>(RoundToInt(std::min((tint / FULL) * (value / FULL), 1.0F) * FULL));
}

Color32 Tinted(Color32 pixel, Color32 tint) {
    return {TintChannel(pixel.r, tint.r), TintChannel(pixel.g, tint.g), TintChannel(pixel.b, tint.b),
            TintChannel(pixel.a, tint.a)};
}

// Moves from `under` to `over` by `weight`, which must lie between 0 and 1 for the result to fit a
// byte. The fraction is cut off: 100 towards 200 at 128/255 gives 150.
Color32 Blend(Color32 under, Color32 over, float weight) {
    const auto channel = [weight](int from, int to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + weight * static_cast<float>(to - from));
    };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b),
            channel(under.a, over.a)};
}

void LayOver(Texture& result, const MergeTexturesData& overlay, Color32 tint) {
    const Texture& source = *overlay.Texture2D;
    const Vec2 exactShift = overlay.Offset * Vec2(source.Size());
    // The shift is added to reach the overlay's pixel, so a positive one moves the picture towards
    // lower columns and rows. An overlay 100 wide with offset 0.25 has shift 25: its columns 25 to
    // 99 land on 0 to 74. At either limit of the clamp nothing overlaps and the loops do not run.
    const Vec2i shift =
        glm::clamp(Vec2i(RoundToInt(exactShift.x), RoundToInt(exactShift.y)), -result.Size(), source.Size());
    // The part of the result that the overlay covers, which keeps both pixel indices in range.
    // With shift -50, an overlay 100 wide covers columns 50 to 149 of a result 512 wide.
    const Vec2i begin = glm::max(-shift, Vec2i(0));
    const Vec2i end = glm::min(source.Size() - shift, result.Size());
    const bool isTinted = tint != UNTINTED;

    const std::span<Color32> pixels = result.EditPixels();
    const std::span<const Color32> overlayPixels = source.Pixels();
    for (int row = begin.y; row < end.y; ++row) {
        for (int column = begin.x; column < end.x; ++column) {
            const Color32 over = overlayPixels[(row + shift.y) * source.Width() + column + shift.x];
            if (over.a != 0) {
                Color32& under = pixels[row * result.Width() + column];
                under = Blend(under, isTinted ? Tinted(over, tint) : over, over.a / FULL);
            }
        }
    }
}

}  // namespace

Ref<Texture> MergeTextures(const Ref<Texture>& mainTexture, const Overlays& combine) {
    return MergeTexturesWithColor(mainTexture, UNTINTED, combine);
}

Ref<Texture> MergeTexturesWithColor(const Ref<Texture>& mainTexture, Color32 color, const Overlays& combine) {
    const std::span<const Color32> pixels = mainTexture->Pixels();
    // Copied because the main texture may be cached and serve other merges. It must not be null,
    // and its pixels must still be readable in main memory. The colour tints the overlays, not
    // this base.
    auto result = std::make_shared<Texture>(mainTexture->Size(), std::vector(pixels.begin(), pixels.end()));
    for (const MergeTexturesData& overlay : combine) {
        LayOver(*result, overlay, color);
    }
    return result;
}

namespace {

/// A cat's large texture, which only the graphics device reads once it is made.
Ref<Texture> MergeForDrawing(const Ref<Texture>& mainTexture, const Overlays& combine) {
    Ref<Texture> result = MergeTextures(mainTexture, combine);
    result->KeepOnlyInVideoMemory();
    return result;
}

}  // namespace

void MergeTextures(Ref<Texture> mainTexture, Overlays combine, Owner owner,
                   std::function<void(Ref<Texture>)> callback) {
    // The job owns its references, so the sources live until it is done; their pixels must not be
    // edited meanwhile.
    const auto merge = [mainTexture = std::move(mainTexture), combine = std::move(combine)] {
        return MergeForDrawing(mainTexture, combine);
    };
    RunJob(std::move(owner), merge, std::move(callback));
}

void MergeTexturesBatch(std::vector<MergeTextureCmd> cmd, Owner owner,
                        std::function<void(std::vector<Ref<Texture>>)> action) {
    // Nothing to merge, so the answer comes without a job, possibly before this function returns.
    if (cmd.empty()) {
        Guarded(std::move(owner), std::move(action))(std::vector<Ref<Texture>>());
        return;
    }
    // One job for the whole batch: the results arrive together, in the order of the commands.
    const auto mergeAll = [cmd = std::move(cmd)] {
        std::vector<Ref<Texture>> results;
        for (const MergeTextureCmd& command : cmd) {
            results.push_back(MergeForDrawing(command.MainTexture, command.Combine));
        }
        return results;
    };
    RunJob(std::move(owner), mergeAll, std::move(action));
}

}  // namespace qf::TexturesUtility
