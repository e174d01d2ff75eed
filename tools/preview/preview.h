/// Renders pictures, models and templates to a PNG, for looking at content without playing up to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace qf::preview {

struct Request {
    /// Asset keys, or shell patterns over them.
    std::vector<std::string> keys;
    std::string output = "build/preview.png";
    /// Of one picture; zero picks a size that suits their number.
    Vec2i size;
    int columns = 0;
    std::string background = "#BFE3F5";
    std::string language = "en";

    /// Each key is shown with each clip, from each side, at each moment.
    std::vector<std::string> clips;
    std::vector<float> yaws{25};
    float pitch = 18;
    float zoom = 1;
    std::optional<float> seconds;
    int frames = 1;

    /// Opens a window on the first key instead.
    bool live = false;
};

/// Returns the program's exit code. `prepare` runs once the content is mounted.
int Main(int argc, char** argv, const std::function<void(const Request&)>& prepare = {});

}  // namespace qf::preview
