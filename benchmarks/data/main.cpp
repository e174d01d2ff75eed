// How long it takes to parse every table and the largest language's text, on one thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "tests/support/game_data/game_data.h"

// Times nine runs that each build fresh Tables and read the Thai text into them, through a key
// lookup set up before the clock starts. It prints the median, index 4 of the sorted times, so one
// slow run barely moves the figure.
int main() {
    using namespace qf::table;
    using Clock = std::chrono::steady_clock;
    constexpr int RUNS = 9;

    const TextByKey textByKey = TextFromFolder(qf::test::BundledFolder());
    const TableFile text = TextFile(qf::Language::th);
    std::vector<double> milliseconds;
    for (int run = 0; run < RUNS; ++run) {
        const Clock::time_point start = Clock::now();
        Tables tables = LoadTables(textByKey);
        text.Read(textByKey(text.key).value(), tables);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    std::printf("tables_parse_ms %.4g ms\n", milliseconds[RUNS / 2]);
    return 0;
}
