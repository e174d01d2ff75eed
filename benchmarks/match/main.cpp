// What a frame of the match scene costs at 1280 x 720 and speed 4, with its HUD, from the kick-off to the end
// of the first half; and how much memory the whole match takes.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/gpu/device.h"
#include "engine/gpu/driver_time.h"
#include "engine/host/host.h"
#include "tests/support/match_stage/match_stage.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Plays a first half frame by frame, sampling own thread time, wall time and tick, and prints
// percentiles of the times and peaks of the draw counts. The second half is played only after that
// and adds just to the peak memory. Percentile sorts its own copy, so the lists stay in frame
// order for the file of frames. Its index is size * percent / 100: for 200 samples, 99 picks index
// 198. An empty list or a percent of 100 makes at() throw.
double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the highest value so far and never falls, so main
    // reads it last.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// From the half-time report to the result, watched as the first half.
void PlayTheSecondHalf(qf::MatchStage& stage) {
    using namespace qf;
    stage.ReplyHalftime();
    stage.Click("MatchReport/Continue");
    const HalfResult first = stage.results.back();
    SimulationParam second = stage.NewHalf(2);
    // Carries the first half's score and reports over, so that the second half goes on from them.
    second.ScoreTeam1 = first.Score1;
    second.ScoreTeam2 = first.Score2;
    second.TeamReports = first.Report;
    stage.Play(second);
    // The first half's entry is still in `results`, so the second one brings the size to 2.
    stage.StepUntil([&] { return stage.results.size() == 2; }, 240);
    const HalfResult last = stage.results.back();
    stage.game.receiver.OnEndGame.Invoke(0, last.Score1, last.Score2, {.gold = 20, .silver = 1200},
                                         last.Report);
    // A lost match has no reward to collect.
    stage.StepUntil([&] { return stage.Find("Collect") || stage.Find("MatchReport"); });
    if (stage.Find("Collect")) {
        stage.Click("Collect");
        stage.WaitFor("MatchReport");
    }
}

}  // namespace

int main() {
    using namespace qf;
    using SteadyClock = std::chrono::steady_clock;

    const auto dataFolder = std::filesystem::temp_directory_path() / "quillfen-bench-match";
    // Removes what an earlier run left behind, so each run starts without stored data.
    std::filesystem::remove_all(dataFolder);
    MatchStage stage(Language::en, {.dataFolder = dataFolder, .drawsFrames = true});
    stage.game.userData.SetGameSpeed(Qen::Const::MAX_GAME_SPEED);
    stage.Play(stage.NewHalf(1));
    stage.Click("MatchItem_3001");

    gpu::DriverTime::Measure(true);
    gpu::Device& device = Host::Current().Gpu();
    std::vector<double> ownMilliseconds;
    std::vector<double> frameSeconds;
    std::vector<uint32_t> frameTicks;
    int drawCalls = 0;
    std::size_t triangles = 0;
    while (stage.results.empty()) {
        const SteadyClock::time_point start = SteadyClock::now();
        const auto threadAtStart = gpu::ThreadTime();
        const auto driverAtStart = gpu::DriverTime::Spent();
        stage.Step();
        // Leaves out the time spent in the driver: 9 ms on the thread, 6 ms of them in the driver,
        // count as 3 ms.
        const auto own = gpu::ThreadTime() - threadAtStart - (gpu::DriverTime::Spent() - driverAtStart);
        ownMilliseconds.push_back(Milliseconds(own).count());
        frameSeconds.push_back(std::chrono::duration<double>(SteadyClock::now() - start).count());
        // The step that brings the result is noted with tick 0, which keeps the lists equally long
        // for the shared index below.
        frameTicks.push_back(stage.results.empty() ? stage.Tick() : 0);
        drawCalls = std::max(drawCalls, device.DrawCalls());
        triangles = std::max(triangles, device.Triangles());
    }
    gpu::DriverTime::Measure(false);
    // QUILLFEN_BENCH_FRAMES=FILE writes each frame's number, tick and own milliseconds, to find the dear
    // ones.
    if (const char* path = std::getenv("QUILLFEN_BENCH_FRAMES")) {
        std::ofstream frames(path);
        for (std::size_t frame = 0; frame < ownMilliseconds.size(); ++frame) {
            frames << frame << ' ' << frameTicks[frame] << ' ' << ownMilliseconds[frame] << '\n';
        }
    }

    fmt::print("match_frame_cpu_ms {:.2f} ms\n", Percentile(ownMilliseconds, 99));
    fmt::print("match_draw_calls {} calls\n", drawCalls);
    // The inverse of the median frame: 0.02 s gives 50 fps.
    fmt::print("match_fps_software {:.0f} fps\n", 1 / Percentile(frameSeconds, 50));
    fmt::print("match_triangles {} triangles\n", triangles);
    // Puts the first half's figures out even if the second half then aborts.
    std::fflush(stdout);

    PlayTheSecondHalf(stage);
    fmt::print("peak_rss_mb {:.0f} MB\n", PeakMegabytes());
}
