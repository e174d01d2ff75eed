// What a frame of a half costs at 1280 x 720 and speed 4, without the HUD.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/base/screen.h"
#include "engine/host/frame_draw.h"
#include "engine/render/camera_draw.h"
#include "tests/match/demo_half/demo_half.h"

namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    const auto spent = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

}  // namespace

int main() {
    using namespace qf;
    using SteadyClock = std::chrono::steady_clock;

    const auto dataFolder = std::filesystem::temp_directory_path() / "quillfen-bench-match";
    GameStage stage(Language::en, {.dataFolder = dataFolder});
    DemoHalf half(stage, {.items = {1}});
    half.controller->UpdateSpeed(Qen::Const::MAX_GAME_SPEED);
    half.Step();
    half.UseItem(0);
    Host::Current().Capture();

    gpu::Device& device = Host::Current().Gpu();
    const gpu::GpuTexture picture(Screen::Current().size, gpu::GpuTexture::Format::Rgba);
    const gpu::RenderTarget screen(picture);
    std::vector<double> ownMilliseconds;
    std::vector<double> frameSeconds;
    int drawCalls = 0;
    while (half.results.empty()) {
        const SteadyClock::time_point start = SteadyClock::now();
        const double threadAtStart = ThreadMilliseconds();
        half.Step();
        // Drawing does this again, but there it cannot be told from the driver's work.
        CollectDraws(*Camera::Main());
        ownMilliseconds.push_back(ThreadMilliseconds() - threadAtStart);

        DrawFrame(device, screen, Color::BLACK);
        device.Finish();
        frameSeconds.push_back(std::chrono::duration<double>(SteadyClock::now() - start).count());
        drawCalls = std::max(drawCalls, device.DrawCalls());
    }

    fmt::print("match_frame_cpu_ms {:.2f} ms\n", Percentile(ownMilliseconds, 99));
    fmt::print("match_draw_calls {} calls\n", drawCalls);
    fmt::print("match_fps_software {:.0f} fps\n", 1 / Percentile(frameSeconds, 50));
    fmt::print("match_triangles {} triangles\n", device.Triangles());
}
