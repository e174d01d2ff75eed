/*
 * Moves work both ways between threads through two queues, each with its own mutex. Jobs wait for
 * a small pool of workers; posted actions wait until RunPosted takes the whole batch. Both kinds
 * run with the queue's lock released, so an action may post again or start a job.
 */
#include "engine/base/dispatcher.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/pending_io.h"

namespace qf::Dispatcher {
namespace {

constexpr unsigned MAX_WORKERS = 4;

// Read during static initialisation, so it names the thread that starts the program.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

struct Job {
    Action work;
    // Counts the job as outstanding while it waits and while it runs. Serve destroys the job only
    // after its work returns, by which time RunJob has posted the result.
    PendingIo pending;
};

class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    void Add(Action work) {
        const std::scoped_lock lock(mutex);
        jobs.push_back({std::move(work)});
        // A thread is added per job up to the limit: 8 cores give 4 workers, and an unknown count,
        // reported as 0, gives 1.
        if (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS) && !stopping) {
            threads.emplace_back([this] { Serve(); });
        }
        wake.notify_one();
    }

    void Stop() {
        std::unique_lock lock(mutex);
        stopping = true;
        // The threads are joined without the lock, because a worker needs it in Take to see that
        // it must stop.
        std::vector<std::jthread> running = std::exchange(threads, {});
        lock.unlock();
        wake.notify_all();
        running.clear();

        lock.lock();
        jobs.clear();
        stopping = false;
    }

private:
    std::optional<Job> Take() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) {
            return std::nullopt;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Serve() {
        while (const std::optional<Job> job = Take()) {
            RunLogged(job->work);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<std::jthread> threads;
    bool stopping = false;
};

struct Queues {
    std::mutex mutex;
    std::vector<Action> posted;
    // Declared last so that it is destroyed first, joining the workers while the members above
    // still exist.
    WorkerPool workers;

    std::vector<Action> TakePosted() {
        const std::scoped_lock lock(mutex);
        return std::exchange(posted, {});
    }
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == MAIN_THREAD;
}

void Post(Action action) {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    queues.posted.push_back(std::move(action));
}

void Post(Owner owner, Action action) {
    Post(Guarded(std::move(owner), std::move(action)));
}

void RunOnWorker(Action work) {
    TheQueues().workers.Add(std::move(work));
}

void RunPosted() {
    for (const Action& action : TheQueues().TakePosted()) {
        RunLogged(action);
    }
}

void Shutdown() {
    // Workers stop first, since a job that is finishing can still post; the next line then drops
    // that too.
    TheQueues().workers.Stop();
    TheQueues().TakePosted();
}

}  // namespace qf::Dispatcher
