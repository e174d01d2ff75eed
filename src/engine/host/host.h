/// Runs a `World`: gives it a window or none, feeds it input, steps it and draws it.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/scene/world.h"

namespace qf {

namespace gpu {
class Device;
}
class WindowInput;

/// One exists at a time.
class Host {
public:
    struct Options {
        std::string title;
        Vec2i size{1280, 720};
        /// Needs no display, makes no sound, and draws only for `Capture`.
        bool headless = false;
        /// Headless, yet draws every frame into a picture of the screen, as into a window: for measuring.
        bool drawsOffscreen = false;
        bool fullscreen = false;
    };

    /// Throws one sentence for the player when no window can be opened or drawn in.
    explicit Host(const Options& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws when there is none.
    static Host& Current();

    /// Steps until the window is closed or the game asks to quit, then tells the components.
    void Run();
    void Step();

    void SetIcon(const Texture& icon);

    /// A picture of the screen as things stand; `blank` is where nothing is drawn.
    Ref<Texture> Capture(Color blank = Color::BLACK);
    /// How many the last drawn frame or capture took.
    int DrawCalls() const;

    /// Made on first use when headless.
    gpu::Device& Gpu();

private:
    void PollWindow();
    void DrawWindow();
    void DrawOffscreen();

    struct Offscreen;

    std::unique_ptr<gpu::Device> device;
    /// Goes before the device.
    std::unique_ptr<Offscreen> offscreen;
    World world;
    /// Null when headless.
    std::unique_ptr<WindowInput> input;
    bool inBackground = false;
    bool drawsOffscreen = false;
};

}  // namespace qf
