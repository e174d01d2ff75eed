/// A few threads that share out one piece of a frame's work with the thread that draws, and are done with it
/// before that thread goes on.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace qf {

class FrameWorkers {
public:
    /// One thread fewer than the processor has cores, and at most `most`.
    explicit FrameWorkers(unsigned most = 3);
    /// Waits for the threads to end; none is left behind.
    ~FrameWorkers();

    FrameWorkers(const FrameWorkers&) = delete;
    FrameWorkers& operator=(const FrameWorkers&) = delete;

    std::size_t ThreadCount() const { return threads.size(); }

    /// Calls `work` once for every index below `count`, on the workers and on the calling thread, and returns
    /// when all calls have returned. Calls for different indices must not touch the same data. The first
    /// error that a call throws is thrown here, after the others are done.
    void Run(std::size_t count, std::function<void(std::size_t)> work) {
        Start(count, std::move(work));
        Finish();
    }

    /// The same in two steps: the workers set out on the calls while the calling thread does something else,
    /// then it joins in with `Finish`. A new start finishes the calls before.
    void Start(std::size_t count, std::function<void(std::size_t)> work);
    void Finish();

private:
    struct Batch;

    void Serve(const std::stop_token& stop);
    void Share(Batch& batch);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    /// What the workers are given; only the calling thread touches `started`.
    std::shared_ptr<Batch> current;
    std::shared_ptr<Batch> started;
    std::uint64_t generation = 0;
    std::vector<std::jthread> threads;
};

}  // namespace qf
