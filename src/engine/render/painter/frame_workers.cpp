/*
 * Shares the calls of one batch between worker threads and the thread that starts it. `Start`
 * publishes the batch under the mutex and raises `generation`, which wakes the workers in `Serve`.
 * In `Share`, workers and caller alike draw indices from one atomic counter until it passes the
 * count. `Finish` takes part, waits until no call is left, and throws the first error that was
 * kept.
 */
#include "engine/render/painter/frame_workers.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/base/log.h"

namespace qf {

// `next` hands out indices and may run past `count`; `left` counts the calls that have not
// returned yet. `error` is written under the mutex.
struct FrameWorkers::Batch {
    std::function<void(std::size_t)> work;
    std::size_t count;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> left;
    std::exception_ptr error;
};

FrameWorkers::FrameWorkers(unsigned most) {
    // The core count may be reported as 0, which is taken as one core and gives no workers. With 8
    // cores and `most` at 3, min(7, 3) makes 3 threads.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    threads.reserve(std::min(cores - 1, most));
    while (threads.size() < std::min(cores - 1, most)) {
        threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

FrameWorkers::~FrameWorkers() {
    try {
        Finish();
    } catch (const std::exception& error) {
        // Nobody is left to hear of it but the log.
        Log::Exception(error);
    }
    for (std::jthread& thread : threads) {
        // All are asked to stop before `clear` joins the first, so they can end side by side.
        thread.request_stop();
    }
    threads.clear();
}

void FrameWorkers::Start(std::size_t count, std::function<void(std::size_t)> work) {
    Finish();
    if (count == 0) {
        return;
    }
    started = std::make_shared<Batch>();
    started->work = std::move(work);
    started->count = count;
    started->left = count;
    // A single call wakes nobody: `Finish` makes it on the calling thread.
    if (count > 1 && !threads.empty()) {
        {
            const std::scoped_lock lock(mutex);
            current = started;
            ++generation;
        }
        wake.notify_all();
    }
}

void FrameWorkers::Finish() {
    if (!started) {
        return;
    }
    // Taken out first, so that a batch whose error is thrown below is not finished a second time.
    const std::shared_ptr<Batch> batch = std::exchange(started, nullptr);
    Share(*batch);

    std::unique_lock lock(mutex);
    finished.wait(lock, [&batch] { return batch->left == 0; });
    current.reset();
    if (batch->error) {
        std::rethrow_exception(batch->error);
    }
}

// A worker that wakes late finds its batch used up, and leaves it alone: the batch lives on while it holds
// it.
void FrameWorkers::Serve(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    while (true) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock lock(mutex);
            // False only when a stop is asked for and no new batch has come.
            if (!wake.wait(lock, stop, [this, &seen] { return generation != seen; })) {
                return;
            }
            seen = generation;
            batch = current;
        }
        if (batch) {
            Share(*batch);
        }
    }
}

void FrameWorkers::Share(Batch& batch) {
    // The atomic step gives each index to one thread. With 2 calls and two threads, 0 and 1 are
    // worked on, while 2 and 3 end the loops.
    for (std::size_t index = batch.next++; index < batch.count; index = batch.next++) {
        try {
            batch.work(index);
        } catch (...) {
            // An error does not stop the batch: the call still counts as returned, or `Finish`
            // would wait forever.
            const std::scoped_lock lock(mutex);
            if (!batch.error) {
                batch.error = std::current_exception();
            }
        }
        if (--batch.left == 0) {
            // Under the lock, so that the waiting thread cannot miss it between its check and its sleep.
            const std::scoped_lock lock(mutex);
            finished.notify_all();
        }
    }
}

}  // namespace qf
