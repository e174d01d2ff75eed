#include "engine/host/host.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/base/display.h"
#include "engine/base/run_state.h"
#include "engine/base/screen.h"
#include "engine/gpu/gpu_texture.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/texture_cache.h"
#include "engine/host/frame_draw.h"
#include "engine/host/window_fit.h"
#include "engine/host/window_input.h"
#include "engine/input/input_feed.h"

namespace qf {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

/// Blocks from this size on, such as pictures being decoded or merged, are taken from the system and given
/// back when freed. Left to itself the allocator raises the size after each such block, keeps the next ones
/// in its heap, and the holes they leave there grow the game's memory round after round.
constexpr int LARGE_BLOCK_BYTES = 256 << 10;

struct Running {
    Host* host = nullptr;
};

std::chrono::nanoseconds FrameLength() {
    const int target = Display::Current().targetFrameRate;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (target > 0 ? target : DEFAULT_FRAME_RATE);
}

/// How long the window manager may take to put its frame, with the title bar, around a new window.
constexpr std::chrono::milliseconds FRAME_PATIENCE{250};

/// The frame once the window manager has told it; none from a manager that draws none, or when there is
/// no manager.
WindowFrame AwaitFrame(SDL_Window* window) {
    const auto due = std::chrono::steady_clock::now() + FRAME_PATIENCE;
    while (true) {
        SDL_PumpEvents();
        WindowFrame frame;
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
            frame.IsKnown()) {
            return frame;
        }
        if (std::chrono::steady_clock::now() >= due) {
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// Made as large as the whole screen, a window on a small one would reach under its panels and edge.
void FitOnDesktop(SDL_Window* window, Vec2i wanted) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{};
    const bool known = display >= 0 && (SDL_GetDisplayUsableBounds(display, &usable) == 0 ||
                                        SDL_GetDisplayBounds(display, &usable) == 0);
    if (!known || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    Vec2i smallest;
    SDL_GetWindowMinimumSize(window, &smallest.x, &smallest.y);
    const DesktopRect desktop{{usable.x, usable.y}, {usable.w, usable.h}};
    // On a desktop with room to spare the window keeps its size whatever its frame, so the start does not
    // wait.
    const WindowFrame frame = FitsWithAnyFrame(wanted, desktop) ? WIDEST_FRAME : AwaitFrame(window);
    const DesktopRect placed = FitFirstWindow(wanted, smallest, desktop, frame);
    SDL_SetWindowSize(window, placed.size.x, placed.size.y);
    SDL_SetWindowPosition(window, placed.corner.x, placed.corner.y);
}

}  // namespace

struct Host::Offscreen {
    explicit Offscreen(Vec2i size) : picture(size, gpu::GpuTexture::Format::Rgba), target(picture) {}

    gpu::GpuTexture picture;
    gpu::RenderTarget target;
};

Host::Host(const Options& options) : drawsOffscreen(options.headless && options.drawsOffscreen) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
    RunState<Running>().host = this;
    Display::Current().capture = [this] { return Capture(); };
    if (options.headless) {
        Screen::Current().Resize(options.size);
        return;
    }
    device = std::make_unique<gpu::Device>(gpu::Context::OpenWindow(options.title, options.size));
    Display::Current().graphicsName = device->Name();
    Display::Current().graphicsVersion = device->Version();
    if (!options.fullscreen) {
        FitOnDesktop(device->Surface().Window(), options.size);
    }
    input = std::make_unique<WindowInput>(device->Surface());
    input->SetFullscreen(options.fullscreen);
    PollWindow();
    AudioDevice::Open();
}

Host::~Host() = default;

Host& Host::Current() {
    Host* host = RunState<Running>().host;
    if (host == nullptr) {
        Fail("there is no host");
    }
    return *host;
}

void Host::Run() {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point due = SteadyClock::now();
    while (!world.IsQuitRequested()) {
        Step();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FrameLength(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    world.NotifyQuit();
}

void Host::Step() {
    if (input) {
        PollWindow();
    }
    InputFeed::BeginFrame();
    world.Step([this] {
        if (input && !inBackground) {
            DrawWindow();
        } else if (drawsOffscreen) {
            DrawOffscreen();
        }
    });
}

void Host::PollWindow() {
    const WindowInput::News news = input->Poll();
    const Vec2i size = glm::max(device->Surface().PixelSize(), 1);
    if (size != Screen::Current().size) {
        Screen::Current().Resize(size);
    }
    if (news.background && *news.background != inBackground) {
        inBackground = *news.background;
        world.NotifyBackground(inBackground);
    }
    if (news.quit) {
        world.RequestQuit();
    }
}

void Host::DrawWindow() {
    DrawFrame(*device, gpu::RenderTarget::Window(Screen::Current().size), Color::BLACK);
    device->Surface().Present();
}

void Host::SetIcon(const Texture& icon) {
    if (!input) {
        return;
    }
    std::vector<Color32> topDown;
    for (int row = icon.Height() - 1; row >= 0; --row) {
        const auto pixels = icon.Pixels().subspan(static_cast<std::size_t>(row) * icon.Width(), icon.Width());
        topDown.insert(topDown.end(), pixels.begin(), pixels.end());
    }
    const int pitch = icon.Width() * static_cast<int>(sizeof(Color32));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.Width(), icon.Height(), 0,
                                                              pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(device->Surface().Window(), surface);
    SDL_FreeSurface(surface);
}

void Host::DrawOffscreen() {
    gpu::Device& gpu = Gpu();
    const Vec2i size = Screen::Current().size;
    if (!offscreen || offscreen->target.Size() != size) {
        offscreen = std::make_unique<Offscreen>(size);
    }
    DrawFrame(gpu, offscreen->target, Color::BLACK);
    // As a window's swap would, this keeps the driver from falling frames behind.
    gpu.Finish();
}

Ref<Texture> Host::Capture(Color blank) {
    gpu::Device& gpu = Gpu();
    const gpu::GpuTexture picture(Screen::Current().size, gpu::GpuTexture::Format::Rgba);
    const gpu::RenderTarget target(picture);
    world.beforeDraw.Invoke();
    DrawFrame(gpu, target, blank);
    return gpu::ReadBack(target);
}

int Host::DrawCalls() const {
    return device ? device->DrawCalls() : 0;
}

gpu::Device& Host::Gpu() {
    if (!device) {
        device = std::make_unique<gpu::Device>(gpu::Context::OpenOffscreen());
    }
    return *device;
}

}  // namespace qf
