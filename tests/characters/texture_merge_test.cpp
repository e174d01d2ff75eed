/*
 * Pins down the arithmetic of merging textures to exact bytes: blending, tinting, offsets and
 * rounding. The merge comes in two forms, one that returns its result directly and one that takes
 * an owner and a callback, and the tests also check which results keep their pixels in main memory
 * after the upload.
 */
#include <gtest/gtest.h>

#include "characters/config/textures_utility.h"
#include "engine/gpu/texture_cache.h"
#include "engine/host/host.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

Ref<Texture> Plain(Color32 color, Vec2i size = Vec2i(1)) {
    return std::make_shared<Texture>(size, color);
}

TEST(TextureMerge, BlendsEveryChannelByTheOverlaysAlphaAndTruncates) {
    const Ref<Texture> base = Plain({100, 200, 0, 255});
    const std::pair<Color32, Color32> cases[]{
        {{9, 9, 9, 0}, {100, 200, 0, 255}},
        {{9, 8, 7, 255}, {9, 8, 7, 255}},
        {{200, 100, 100, 128}, {150, 149, 50, 191}},
    };
    for (const auto& [overlay, expected] : cases) {
        EXPECT_EQ(TexturesUtility::MergeTextures(base, {Plain(overlay)})->Pixel(0, 0), expected);
    }
}

TEST(TextureMerge, TintsMultiplyAndRoundWhileTheBlendWeighsByTheUntintedAlpha) {
    struct Case {
        Color32 tint;
        Color32 overlay;
        Color32 expected;
    };
    const Case cases[]{
        {{255, 0, 255, 0}, {50, 60, 70, 255}, {50, 0, 70, 0}},
        {{255, 255, 255, 255}, {200, 100, 100, 128}, {150, 149, 50, 191}},
        {{128, 255, 0, 255}, {200, 100, 50, 255}, {100, 100, 0, 255}},
    };
    for (const auto& [tint, overlay, expected] : cases) {
        const auto merged =
            TexturesUtility::MergeTexturesWithColor(Plain({100, 200, 0, 255}), tint, {Plain(overlay)});
        EXPECT_EQ(merged->Pixel(0, 0), expected) << testing::PrintToString(tint);
    }
    // A different base gives the same result, so nothing of it shows through an overlay of full
    // alpha.
    const auto clear = TexturesUtility::MergeTexturesWithColor(Plain({1, 2, 3, 255}), {255, 0, 255, 0},
                                                               {Plain({50, 60, 70, 255})});
    EXPECT_EQ(clear->Pixel(0, 0), (Color32{50, 0, 70, 0}));
}

TEST(TextureMerge, ANumberOffsetByAHalfAndAQuarterTakesThePixelsFromThatFarIn) {
    constexpr Color32 MARK{1, 2, 3, 255};
    std::vector<Color32> digits(256 * 256);
    // Marks column 131 of row 69. The offset of a half and a quarter is 128 columns and 64 rows,
    // so the mark is drawn at (3, 5) and no longer at its own place.
    digits[(64 + 5) * 256 + 128 + 3] = MARK;
    const auto number = std::make_shared<Texture>(Vec2i(256), std::move(digits));
    const auto merged =
        TexturesUtility::MergeTextures(Plain({9, 9, 9, 255}, Vec2i(256)), {{number, {0.5F, 0.25F}}});
    EXPECT_EQ(merged->Pixel(3, 5), MARK);
    EXPECT_EQ(merged->Pixel(131, 69), (Color32{9, 9, 9, 255}));
}

TEST(TextureMerge, AnEmptyBatchAnswersAtOnce) {
    const Lifetime owner;
    bool answered = false;
    // No stage exists and no frame runs, so the callback must be called before the function
    // returns. Otherwise a caller with nothing to merge would wait forever.
    TexturesUtility::MergeTexturesBatch(
        {}, owner, [&](const std::vector<Ref<Texture>>& results) { answered = results.empty(); });
    EXPECT_TRUE(answered);
}

TEST(TextureMerge, TheCatsTexturesLeaveMainMemoryOnceUploadedAndTheInterfacesStay) {
    Stage stage;
    const Lifetime owner;
    const Ref<Texture> skin = Plain({100, 200, 0, 255}, Vec2i(2));
    const Ref<Texture> face = Plain({9, 8, 7, 255});
    std::vector<Ref<Texture>> cats;
    TexturesUtility::MergeTextures(skin, {face}, owner, [&](Ref<Texture> merged) { cats.push_back(merged); });
    // The second entry has no overlays and must still give a result, making three cats together
    // with the single merge above.
    TexturesUtility::MergeTexturesBatch({{skin, {face}}, {skin, {}}}, owner,
                                        [&](const std::vector<Ref<Texture>>& merged) {
                                            cats.insert(cats.end(), merged.begin(), merged.end());
                                        });
    stage.StepUntil([&] { return cats.size() == 3; });
    const Ref<Texture> portrait = TexturesUtility::MergeTextures(skin, {face});

    gpu::Device& device = Host::Current().Gpu();
    for (const Ref<Texture>& picture : {cats[0], cats[1], cats[2], portrait, skin, face}) {
        // The pixels are released by the upload, so all six pictures go through it before the
        // check.
        gpu::Uploaded(device, picture);
    }
    for (const Ref<Texture>& cat : cats) {
        EXPECT_FALSE(cat->IsReadable());
    }
    // Pictures of the interface go to the atlas, and what is merged is read again.
    EXPECT_EQ(portrait->Pixel(0, 0), (Color32{9, 8, 7, 255}));
    EXPECT_EQ(portrait->Pixel(1, 1), (Color32{100, 200, 0, 255}));
    EXPECT_TRUE(skin->IsReadable() && face->IsReadable());
}

TEST(TextureMerge, BadgeColoursRoundHalvesToTheEvenByte) {
    // 0.5 * 255 is 127.5 and goes up to 128, while 2.5 goes down to 2, the even neighbour in both
    // cases. Values outside 0 to 1 are clamped: 1.5 gives 255 and -1 gives 0.
    EXPECT_EQ((Color{0.5F, 0.498F, 2.5F / 255, 1}.ToBytes()), (Color32{128, 127, 2, 255}));
    EXPECT_EQ((Color{0.0019607842F, 1.5F, -1, 0}.ToBytes()), (Color32{0, 255, 0, 0}));
}

TEST(TextureMerge, AnOffsetMovesTheOverlayLeftAndRoundsHalvesToEven) {
    constexpr Color32 RED{255, 0, 0, 255};
    const auto merged =
        TexturesUtility::MergeTextures(Plain({}, {4, 1}), {{Plain(RED, {4, 1}), {0.625F, 0}}});
    // An offset of 0.625 over four columns is 2.5, rounded to 2, so column 1 reads column 3 and is
    // red. Rounded to 3, it would read past the edge, as column 2 does here.
    EXPECT_EQ(merged->Pixel(1, 0), RED);
    EXPECT_EQ(merged->Pixel(2, 0), Color32{});
}

}  // namespace
}  // namespace qf
