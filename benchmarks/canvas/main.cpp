// What an inventory of 250 slots costs: to open, to keep laid out, and to draw.
#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "engine/assets/memory_source.h"
#include "engine/base/screen.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas_draw/canvas_draw.h"
#include "engine/gpu/texture_cache.h"
#include "engine/host/host.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

// Builds a window with a scrolling grid of slots in a headless host and prints mean wall times for
// opening, stepping, hit testing and drawing it. The two templates are mounted as an in-memory
// source first, since Instantiate asks for them by name. The window then stays open, so the later
// figures are all taken on the same scene. Opening and the first draw are timed with a single run,
// the others as the mean of 60.
constexpr int SLOTS = 250;
constexpr int RUNS = 60;

constexpr const char* WINDOW = R"(
Canvas: {}
children:
  - {anchor: stretch, Image: {}}
  - {anchor: stretch, Image: {color: "#00000080"}}
  - anchor: stretch
    margin: 80
    Image: {}
    Clip: {}
    ScrollView: {content: Grid}
    children:
      - {name: Grid, anchor: stretch-top, GridLayout: {cellSize: 160, spacing: 12}, FitContent: {height: true}}
)";

constexpr const char* SLOT = R"(
Image: {}
Button: {}
children:
  - {size: 120, Image: {}}
  - {name: Count, anchor: bottom-right, size: [100, 40], Text: {bold: true, outline: 4}}
  - anchor: stretch-top
    size: [0, 30]
    RowLayout: {align: center}
    children: [{size: 28, Image: {}}, {size: 28, Image: {}}, {size: 28, Image: {}}]
)";

// Divides the whole span by `runs`, so a slow run is spread over the mean and not dropped. `runs`
// must not be 0.
template <class Work>
double Milliseconds(int runs, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run) {
        work();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

void MountAssets() {
    const auto templates = std::make_shared<MemorySource>();
    templates->Add("Window", WINDOW);
    templates->Add("Slot", SLOT);
    Assets::Mount(templates);
    Assets::Mount(std::make_shared<FolderSource>(BUILT_IN_CONTENT));
}

void OpenInventory() {
    const Handle<Node> window = Instantiate("Window");
    const Handle<Node> grid = window->FindDeep("Grid");
    for (int slot = 0; slot < SLOTS; ++slot) {
        // Labels run from x0 to x249, so the slots' texts differ from one another.
        Instantiate("Slot", grid)->GetComponentInChildren<Text>()->SetText(fmt::format("x{}", slot));
    }
    const Ref<Sprite> picture = Sprite::Of(std::make_shared<Texture>(Vec2i(128), Color32{90, 160, 220, 250}));
    for (const Handle<Image>& image : window->GetComponentsInChildren<Image>()) {
        // One texture is shared by the white images; a tinted one, such as the #00000080 panel, is
        // left without a sprite.
        image->sprite = image->color == Color::WHITE ? picture : nullptr;
    }
}

void Measure() {
    Host host({.headless = true});
    MountAssets();
    const auto open = [&] {
        OpenInventory();
        // Timed together with the building, so work that is put off until the next frame still
        // counts as opening.
        host.Step();
    };
    fmt::print("inventory_open_ms {:.2f} ms\n", Milliseconds(1, open));
    fmt::print("inventory_step_ms {:.2f} ms\n", Milliseconds(RUNS, [&] { host.Step(); }));
    fmt::print("inventory_hit_test_ms {:.2f} ms\n", Milliseconds(RUNS, [] { HitTest({640, 360}); }));

    gpu::Device& device = host.Gpu();
    const auto screen = std::make_shared<Texture>(Screen::Current().size);
    // The draws go to a texture of the screen's size, bound once, outside the timed runs.
    gpu::TargetOf(device, screen).Bind();
    const auto draw = [&] {
        device.BeginFrame();
        DrawCanvases(device);
        device.Finish();
    };
    fmt::print("inventory_first_draw_ms {:.2f} ms\n", Milliseconds(1, draw));
    fmt::print("inventory_draw_ms {:.2f} ms\n", Milliseconds(RUNS, draw));
    fmt::print("inventory_draw_calls {} calls\n", device.DrawCalls());
}

}  // namespace
}  // namespace qf

int main() {
    qf::Measure();
}
