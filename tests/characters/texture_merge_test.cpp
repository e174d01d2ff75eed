#include <gtest/gtest.h>

#include "characters/config/textures_utility.h"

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

TEST(TextureMerge, AClearTintStillWeighsByTheUntintedAlpha) {
    const auto merged = TexturesUtility::MergeTexturesWithColor(Plain({1, 2, 3, 255}), {255, 0, 255, 0},
                                                                {Plain({50, 60, 70, 255})});
    EXPECT_EQ(merged->Pixel(0, 0), (Color32{50, 0, 70, 0}));
}

TEST(TextureMerge, AnOffsetMovesTheOverlayLeftAndRoundsHalvesToEven) {
    constexpr Color32 RED{255, 0, 0, 255};
    const auto merged =
        TexturesUtility::MergeTextures(Plain({}, {4, 1}), {{Plain(RED, {4, 1}), {0.625F, 0}}});
    EXPECT_EQ(merged->Pixel(1, 0), RED);
    EXPECT_EQ(merged->Pixel(2, 0), Color32{});
}

}  // namespace
}  // namespace qf
