/// The surface that the game draws on, in pixels with the origin at the lower left.
#pragma once

#include "engine/base/math.h"
#include "engine/base/run_state.h"

namespace qf {

/// Written by the host, read by everything else.
struct Screen {
    Vec2i size{1280, 720};
    /// The part that no notch or rounded corner covers.
    Rect safeArea{{0, 0}, {1280, 720}};
    float dpi = 96;

    static Screen& Current() { return RunState<Screen>(); }

    float Aspect() const { return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1; }

    void Resize(Vec2i pixels) {
        size = pixels;
        safeArea = {{0, 0}, Vec2(pixels)};
    }
};

}  // namespace qf
