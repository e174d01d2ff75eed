/// Moves work between the main thread and worker threads.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/event.h"

namespace qf {

namespace Dispatcher {

bool IsMainThread();

/// Any thread: runs `action` on the main thread at the start of the next frame, in posting order.
void Post(Action action);
void Post(Owner owner, Action action);

/// Runs `work` on a worker thread. It must touch no service, node or run state.
void RunOnWorker(Action work);

/// Runs what has been posted so far; `World` calls it once a frame.
void RunPosted();

/// Waits for the running jobs and drops everything that is still queued.
void Shutdown();

}  // namespace Dispatcher

/// Runs `work` on a worker thread, then `done(result)` on the main thread unless `owner` is gone.
/// If `work` throws, `failed` gets the error instead; without it the error is logged.
template <class Work, class Done>
void RunJob(Owner owner, Work work, Done done, std::function<void(const std::exception&)> failed = {}) {
    using Result = std::invoke_result_t<Work&>;
    Dispatcher::RunOnWorker([owner = std::move(owner), work = std::move(work), done = std::move(done),
                             failed = std::move(failed)]() mutable {
        try {
            auto result = std::make_shared<Result>(work());
            Dispatcher::Post(owner, [result = std::move(result), done = std::move(done)]() mutable {
                done(std::move(*result));
            });
        } catch (const std::exception& error) {
            Dispatcher::Post(owner, [message = std::string(error.what()), failed = std::move(failed)] {
                const std::runtime_error cause(message);
                failed ? failed(cause) : Log::Exception(cause);
            });
        }
    });
}

}  // namespace qf
