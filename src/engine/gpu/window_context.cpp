/*
 * Opens an SDL window with an OpenGL ES 3 context and shows what is drawn in it. The video
 * subsystem starts first, then the window, then the context, and they are taken down in the
 * opposite order. A failure at any of these steps throws `Unavailable`, and whatever was already
 * opened is released on the way out.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/gpu/context.h"

namespace qf::gpu {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{640, 360};

/// Keeps SDL's video subsystem running.
class Video {
public:
    Video() {
        // A game in a window has no reason to switch the desktop's compositor off.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Through GLX a missing driver ends the program inside Xlib; through EGL it is an error to report.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Unavailable(fmt::format("No display was found to open a window on ({}).", SDL_GetError()));
        }
        if (FellBackToNoDisplay()) {
            // A constructor that throws gets no destructor call, so the subsystem is stopped by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Unavailable("No display was found to open a window on.");
        }
    }
    // Each start is matched by one stop, and a copy would stop it twice.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    /// With no display SDL picks a driver that shows nothing; that is only right when asked for.
    static bool FellBackToNoDisplay() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
    }
};

class WindowContext final : public Context {
public:
    WindowContext(const std::string& title, glm::ivec2 size) {
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // The window itself gets no depth buffer on request; drawing that tests depth needs a
        // target with `AddDepth`.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) {
            context.reset(SDL_GL_CreateContext(window.get()));
        }
        // Catches both failures: without a window no context is tried, and SDL's message is still
        // the one about the window.
        if (!context) {
            throw Unavailable(
                fmt::format("The game needs a graphics driver with OpenGL ES 3.0 ({}).", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
        // Makes `Present` wait for the screen's refresh. It acts on the current context, so it has
        // to follow the context's creation. A driver that refuses is tolerated, as the result is
        // not looked at.
        SDL_GL_SetSwapInterval(1);
    }

    SDL_Window* Window() const override { return window.get(); }

    // Counts pixels, not the window's own units: on a high density screen a window of 1280 by 720
    // may have 2560 by 1440.
    glm::ivec2 PixelSize() const override {
        glm::ivec2 size{};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    void Present() override { SDL_GL_SwapWindow(window.get()); }

private:
    // The order of these three members matters. They are destroyed from last to first, so the
    // context goes before its window, and SDL's video stops after both.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace

std::unique_ptr<Context> Context::OpenWindow(const std::string& title, glm::ivec2 size) {
    return std::make_unique<WindowContext>(title, size);
}

}  // namespace qf::gpu
