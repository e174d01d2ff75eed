/*
 * Offers two kinds of task: one leaves both the work and the completion call to a delegate, the
 * other completes after a wait.
 */
#include "core/loading/loading_task.h"

namespace qf {
namespace {

// Takes its arguments by value, because the coroutine needs its own copies after the wait.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    CallIfSet(action);
}

}  // namespace

std::shared_ptr<ILoadingTask> LoadingTaskAction::New(LoadingTaskDelegate taskDelegate) {
    auto task = std::make_shared<LoadingTaskAction>();
    task->taskDelegate = std::move(taskDelegate);
    return task;
}

void LoadingTaskAction::ExecuteTask(Handle<Component> runner, Action completeCallback) {
    CallIfSet(taskDelegate, runner, std::move(completeCallback));
}

std::shared_ptr<ILoadingTask> LoadingTaskDelay::New(float time) {
    auto task = std::make_shared<LoadingTaskDelay>();
    task->time = time;
    return task;
}

void LoadingTaskDelay::ExecuteTask(Handle<Component> runner, Action completeCallback) {
    // The routine runs on `runner` and uses nothing of this task once it has started.
    runner->StartRoutine(CallAfter(time, std::move(completeCallback)));
}

}  // namespace qf
