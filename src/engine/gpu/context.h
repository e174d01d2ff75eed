#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace qf::gpu {

/// Thrown when nothing can be drawn on this machine. Its message is one sentence for the player.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3 context, current on the thread that made it for as long as it lives.
class Context {
public:
    /// A resizable, HiDPI-aware window; `size` is in the desktop's units.
    static std::unique_ptr<Context> OpenWindow(const std::string& title, glm::ivec2 size);
    /// Needs no display. It has no screen of its own, so draw into a `RenderTarget`.
    static std::unique_ptr<Context> OpenOffscreen();

    virtual ~Context() = default;

    /// Null when offscreen.
    virtual SDL_Window* Window() const { return nullptr; }
    /// The window's size in pixels; zero when offscreen.
    virtual glm::ivec2 PixelSize() const { return {0, 0}; }
    virtual void Present() {}
};

}  // namespace qf::gpu
