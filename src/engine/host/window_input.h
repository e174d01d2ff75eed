/// Passes what happens to a window on to `Input`.
#pragma once

#include <optional>

#include "engine/gpu/context.h"

namespace qf {

class WindowInput {
public:
    /// What a poll found that is not input.
    struct News {
        bool quit = false;
        /// Set when the window was minimised (true) or came back (false).
        std::optional<bool> background;
    };

    /// The context has a window, and outlives this.
    explicit WindowInput(gpu::Context& context);

    News Poll();

    /// The player switches it with F11.
    void SetFullscreen(bool value);

private:
    void FollowTypingArea();

    gpu::Context& context;
    bool fullscreen = false;
};

}  // namespace qf
