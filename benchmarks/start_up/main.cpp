// From the end of the logo to the lobby, with a stored login and a warm cache. Frames are unpaced and not
// drawn, so the fades take next to no time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "tests/support/journey/journey.h"

int main() {
    using Clock = std::chrono::steady_clock;
    constexpr int RUNS = 5;

    qf::Journey journey;
    journey.StartAsNewGuest();
    std::vector<double> milliseconds;
    for (int run = 0; run < RUNS; ++run) {
        journey.Start();
        journey->WaitFor("GameController");
        const Clock::time_point start = Clock::now();
        journey.WaitForLobby();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    std::printf("start_to_lobby_ms %.4g ms\n", milliseconds[RUNS / 2]);
    return 0;
}
