/*
 * Checks that FrameWorkers runs each index of a batch exactly once and has finished when Run or
 * Finish returns. The tests count calls per index in a vector. Each index touches its own element,
 * so the counters need no lock, and the caller reads them after the batch has ended.
 */
#include "engine/render/painter/frame_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qf {
namespace {

TEST(FrameWorkers, EveryIndexRunsOnceBeforeTheCallerGoesOnBatchAfterBatch) {
    FrameWorkers workers;
    std::vector<int> runs;
    // Small batches, many in a row: a worker that wakes late must not run a later batch's work twice.
    for (std::size_t count : {0, 1, 2, 3, 7, 24, 100, 1, 24}) {
        for (int round = 0; round < 50; ++round) {
            runs.assign(count, 0);
            const auto work = [&runs](std::size_t index) { ++runs[index]; };
            // Even rounds use the single call and odd rounds the split one, where a second Finish
            // must do nothing.
            if (round % 2 == 0) {
                workers.Run(count, work);
            } else {
                workers.Start(count, work);
                workers.Finish();
                workers.Finish();
            }
            EXPECT_EQ(runs, std::vector<int>(count, 1)) << count << " in round " << round;
        }
    }
}

TEST(FrameWorkers, ShareTheWorkWithTheCaller) {
    FrameWorkers workers;
    // Without worker threads the caller would wait in index 0 for an index 1 that nobody else
    // could take.
    if (workers.ThreadCount() == 0) {
        GTEST_SKIP() << "a processor of one core";
    }
    // The thread that takes the first call waits in it for the second, which another thread must take.
    std::atomic<bool> secondRan = false;
    bool firstSawIt = false;
    workers.Run(2, [&](std::size_t index) {
        if (index == 1) {
            secondRan = true;
            return;
        }
        // The deadline turns a missing second thread into a failed check and not an endless wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!secondRan && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        firstSawIt = secondRan;
    });
    EXPECT_TRUE(firstSawIt);
}

TEST(FrameWorkers, AnErrorReachesTheCallerOnceTheRestIsDone) {
    FrameWorkers workers;
    std::vector<int> runs(40, 0);
    EXPECT_THROW(workers.Run(runs.size(),
                             [&](std::size_t index) {
                                 ++runs[index];
                                 // Indices 3, 13, 23 and 33 throw. The caller gets one exception,
                                 // and the other calls still run.
                                 if (index % 10 == 3) {
                                     throw std::runtime_error("bent out of shape");
                                 }
                             }),
                 std::runtime_error);
    EXPECT_EQ(runs, std::vector<int>(40, 1));

    // The workers go on serving.
    runs.assign(40, 0);
    workers.Run(runs.size(), [&](std::size_t index) { ++runs[index]; });
    EXPECT_EQ(runs, std::vector<int>(40, 1));
}

TEST(FrameWorkers, EndingWhileCallsAreUnderWayWaitsForThem) {
    std::vector<int> runs(64, 0);
    {
        // The scope ends without Finish, so the destructor has to wait. The vector lies outside
        // because the calls write to it until then.
        FrameWorkers workers;
        workers.Start(runs.size(), [&](std::size_t index) { ++runs[index]; });
    }
    EXPECT_EQ(runs, std::vector<int>(64, 1));

    // With no threads of its own, the object runs the whole batch on the calling thread.
    FrameWorkers alone(0);
    EXPECT_EQ(alone.ThreadCount(), 0);
    const std::thread::id caller = std::this_thread::get_id();
    alone.Run(5, [&](std::size_t index) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ++runs[index];
    });
    // One run comes from the batch of 64 and one from this batch.
    EXPECT_EQ(runs[4], 2);
}

}  // namespace
}  // namespace qf
