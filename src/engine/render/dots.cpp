/*
 * Paints two white discs pixel by pixel, one hard-edged and one soft, and keeps both in the run
 * state, from which callers borrow them by reference.
 */
#include "engine/render/dots.h"

#include <glm/common.hpp>

#include "engine/base/run_state.h"

namespace qf::Dots {
namespace {

constexpr int SIZE = 64;

/// `solidShare` is the share of the radius within which it doesn't fade.
Ref<Texture> NewDot(float solidShare) {
    std::vector<Color32> pixels;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Pixel 0 maps to -1 and pixel 63 to 1, so a corner lies at a radius of about 1.41,
            // beyond the fade, and is fully clear.
            const float radius = glm::length(Vec2(x, y) / (SIZE - 1.0F) * 2.0F - 1.0F);
            pixels.push_back(Color::WHITE.WithAlpha(1 - glm::smoothstep(solidShare, 1.0F, radius)).ToBytes());
        }
    }
    return std::make_shared<Texture>(Vec2i(SIZE), std::move(pixels));
}

struct Pictures {
    Ref<Texture> crisp = NewDot(0.9F);
    Ref<Texture> soft = NewDot(0.55F);
};

}  // namespace

const Ref<Texture>& Crisp() {
    return RunState<Pictures>().crisp;
}

const Ref<Texture>& Soft() {
    return RunState<Pictures>().soft;
}

}  // namespace qf::Dots
