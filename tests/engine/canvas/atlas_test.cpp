#include "engine/canvas_draw/atlas.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/gpu/render_target.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr int PAGE_SIDE = 4096;

/// A pixel of a picture halved `level` times, as it is defined: the mean of its square of pixels, each
/// channel times its alpha, added up row by row from the left, in whole numbers up to 4 halvings and in
/// floats past them; the picture's edge repeats beyond it.
Color32 ReducedPixel(const Texture& picture, Vec2i at, int level) {
    const int side = 1 << level;
    glm::uvec4 whole(0);
    Vec4 floats(0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color32 pixel = picture.Pixel((at.x * side) + x, (at.y * side) + y);
            whole += glm::uvec4(pixel.r, pixel.g, pixel.b, 255) * static_cast<unsigned>(pixel.a);
            floats += Vec4(pixel.r, pixel.g, pixel.b, 255) * static_cast<float>(pixel.a);
        }
    }
    const Vec4 sum = level <= 4 ? Vec4(whole) : floats;
    const glm::vec<4, std::uint8_t> mean(sum / static_cast<float>(255 * side * side) + 0.5F);
    return {mean.r, mean.g, mean.b, mean.a};
}

Ref<Texture> Noise(Vec2i size, bool opaque) {
    std::mt19937 random(size.x * size.y);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Color32> pixels;
    for (int at = 0; at < size.x * size.y; ++at) {
        const auto next = [&] { return static_cast<std::uint8_t>(byte(random)); };
        // Bright and opaque, the sums of big squares pass what floats hold exactly.
        pixels.push_back(opaque ? Color32{static_cast<std::uint8_t>(255 - (next() % 8)), next(), 255, 255}
                                : Color32{next(), next(), next(), next()});
    }
    return std::make_shared<Texture>(size, std::move(pixels));
}

TEST(Atlas, HalvedPicturesAreTheMeansOfTheirSquaresWithTheirEdgesRepeatedAround) {
    const Stage stage{{.size = {64, 64}}};
    Host::Current().Gpu();
    Atlas atlas;
    struct Placed {
        Ref<Texture> picture;
        int level;
        Vec2i corner;
        Vec2i size;
    };
    std::vector<Placed> placed;
    // Odd sizes, so that the last squares reach past the edge.
    for (const Ref<Texture>& picture : {Noise({203, 157}, false), Noise({300, 161}, true)}) {
        for (int level = 0; level <= 6; ++level) {
            const std::optional<Rect> found = atlas.Find(picture, level);
            ASSERT_TRUE(found);
            placed.push_back({picture, level, Vec2i(glm::round(found->min * static_cast<float>(PAGE_SIDE))),
                              Vec2i(glm::ceil(Vec2(picture->Size()) / static_cast<float>(1 << level)))});
        }
    }
    std::vector<Color32> page(static_cast<std::size_t>(PAGE_SIDE) * PAGE_SIDE);
    gpu::RenderTarget(atlas.Page()).Read(page.data());

    for (const Placed& entry : placed) {
        SCOPED_TRACE(
            fmt::format("{}x{} at level {}", entry.picture->Width(), entry.picture->Height(), entry.level));
        int wrong = 0;
        // One pixel of border all around.
        for (int y = -1; y <= entry.size.y; ++y) {
            for (int x = -1; x <= entry.size.x; ++x) {
                const Vec2i inside = glm::clamp(Vec2i(x, y), Vec2i(0), entry.size - 1);
                const Vec2i onPage = entry.corner + Vec2i(x, y);
                const Color32 shown = page[(static_cast<std::size_t>(onPage.y) * PAGE_SIDE) + onPage.x];
                wrong += shown == ReducedPixel(*entry.picture, inside, entry.level) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace qf
