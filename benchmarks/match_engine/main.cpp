// How long a skipped half takes, and whether what is played in it looks like football.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/match_engine/support/event_counter.h"
#include "tests/match_engine/support/played_half.h"
#include "tests/match_engine/support/sample_teams.h"

namespace {

// Plays 100 halves of a sample team against itself, seeded 0 to 99, and prints the median time,
// with means for goals, shots, passes, tackles and allocations per tick. The replaced operator new
// counts calls; main reads the count after building a Soccer and again after the last tick, so
// building it adds to the time but not to the allocations.
constexpr uint32_t HALVES = 100;

// A plain counter, exact only while a single thread allocates.
size_t allocations = 0;

void Print(const char* name, double value, const char* unit) {
    std::printf("%s %.4g %s\n", name, value, unit);
}

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    // Memory from malloc is what lets both forms of operator delete use free.
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Inlined, these would look to the compiler like `free` on memory from `new`.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

int main() {
    using Clock = std::chrono::steady_clock;

    const qf::SoccerTeamData team = qf::CreateSampleTeam();
    qf::EventCounter events;
    std::vector<double> milliseconds;
    double tickAllocations = 0;
    double goals = 0;

    for (uint32_t seed = 0; seed < HALVES; ++seed) {
        const Clock::time_point start = Clock::now();
        qf::Soccer soccer(team, team, {.randomSeed = seed}, &events);
        const size_t allocationsAtKickOff = allocations;
        while (qf::PlayTick(soccer)) {
        }
        // Read before the push_back below, whose growth of the vector would otherwise count as the
        // match's.
        tickAllocations += allocations - allocationsAtKickOff;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        goals += soccer.GetScoreline().team0 + soccer.GetScoreline().team1;
    }

    std::sort(milliseconds.begin(), milliseconds.end());
    Print("half_ms", milliseconds[HALVES / 2], "ms");
    Print("tick_allocations", tickAllocations / HALVES / qf::Qen::Const::MAX_HALF_TIME, "allocations");
    Print("half_goals", goals / HALVES, "goals");
    // One counter listens to all the halves, so its totals are divided by HALVES.
    Print("half_shots", static_cast<double>(events.shots) / HALVES, "shots");
    Print("half_passes", static_cast<double>(events.passes) / HALVES, "passes");
    Print("half_tackles", static_cast<double>(events.tackles) / HALVES, "tackles");
    return 0;
}
