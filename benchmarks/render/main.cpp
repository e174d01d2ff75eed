// What a frame with fourteen running, outlined cats costs at 1280 x 720.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/assets/memory_source.h"
#include "engine/base/screen.h"
#include "engine/bundles/bundles.h"
#include "engine/host/content_folder.h"
#include "engine/host/frame_draw.h"
#include "engine/host/host.h"
#include "engine/scene/template.h"

namespace {

// Builds a scene of running cats from a written template, then steps and draws it 90 times into an
// off-screen target. It prints the median wall time, the processor time per frame and the device's
// draw counts. The content sources are mounted before Instantiate, which needs them to find the
// scene and its models.
constexpr int FRAMES = 90;

// The nested repeats give 2 x 7 = 14 cats. The index also picks the mesh and the skin, so the cats
// of a row differ.
constexpr const char* PITCH = R"(
children:
  - {position: [3, 12, -14], rotation: [35, 0, 0], Camera: {fieldOfView: 35, sky: $sky}}
  - {scale: 80, MeshRenderer: {mesh: plane, materials: [{color: $grass, texture: ui/backdrop_mint, tiling: 8}]}}
  - repeat: 2
    position: [$index, 0, 0]
    children:
      - name: Cat
        repeat: 7
        position: [$index, 0, $index]
        Model: {source: cats/characters/meshes/$index}
        Animator: {clip: "cats/characters/share/clips#run"}
        BlobShadow: {}
        set:
          skin: {MeshRenderer: {materials: [{texture: cats/characters/skins/$index-0, outline: 0.014}]}}
          outfit: {MeshRenderer: {materials: [{texture: cats/characters/share/outfits/0-0, outline: 0.014}]}}
)";

}  // namespace

int main() {
    using namespace qf;
    using SteadyClock = std::chrono::steady_clock;

    Host host({.headless = true});
    const auto written = std::make_shared<MemorySource>();
    written->Add("Pitch", PITCH);
    Assets::Mount(written);
    MountBuiltInContent();
    Bundles::UseLocal(std::make_shared<FolderSource>(ContentFolder() / "bundled"));
    Instantiate("Pitch");
    // Draws a frame ahead of the clock, so what only a first drawing costs stays out of the
    // samples.
    host.Capture();

    gpu::Device& device = host.Gpu();
    const gpu::GpuTexture picture(Screen::Current().size, gpu::GpuTexture::Format::Rgba);
    const gpu::RenderTarget screen(picture);
    std::vector<double> milliseconds;
    // On Linux clock() adds up the processor time of all the process's threads, unlike the wall
    // clock used for each frame.
    const std::clock_t processorAtStart = std::clock();
    for (int frame = 0; frame < FRAMES; ++frame) {
        const SteadyClock::time_point start = SteadyClock::now();
        host.Step();
        DrawFrame(device, screen, Color::BLACK);
        // Kept inside the timed span, so that whatever it waits for counts towards the frame.
        device.Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    }
    const double processorSeconds = static_cast<double>(std::clock() - processorAtStart) / CLOCKS_PER_SEC;

    std::ranges::sort(milliseconds);
    fmt::print("render_cats_frame {:.1f} ms\n", milliseconds[FRAMES / 2]);
    // 4.5 s of processor time over 90 frames is 50 ms a frame. With several threads at work this
    // can exceed the median above.
    fmt::print("render_cats_frame_all_cores {:.1f} ms\n", processorSeconds * std::milli::den / FRAMES);
    fmt::print("render_cats_draw_calls {} calls\n", device.DrawCalls());
    fmt::print("render_cats_triangles {} triangles\n", device.Triangles());
}
