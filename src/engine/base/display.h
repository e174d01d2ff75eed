/// What the game may ask of the host that shows its frames.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/run_state.h"

namespace qf {

class Texture;

struct Display {
    static Display& Current() { return RunState<Display>(); }

    /// The most frames a second that the host runs; 0 leaves that to it.
    int targetFrameRate = 0;

    /// Set by the host: draws the world as it is now, and returns the picture.
    std::function<std::shared_ptr<Texture>()> capture;

    /// What the graphics driver calls itself; empty without a window.
    std::string graphicsName;
    std::string graphicsVersion;
};

}  // namespace qf
