/// The steps that the loading scene runs one after another.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace qf {

class ILoadingTask {
public:
    virtual ~ILoadingTask() = default;

    /// `runner` is the loading scene's driver, on which the task may start routines.
    virtual void ExecuteTask(Handle<Component> runner, Action completeCallback) = 0;
};

using LoadingTasks = std::vector<std::shared_ptr<ILoadingTask>>;
using LoadingTaskDelegate = std::function<void(Handle<Component> runner, Action completeCallback)>;

class LoadingTaskAction : public ILoadingTask {
public:
    static std::shared_ptr<ILoadingTask> New(LoadingTaskDelegate taskDelegate);

    void ExecuteTask(Handle<Component> runner, Action completeCallback) override;

private:
    LoadingTaskDelegate taskDelegate;
};

class LoadingTaskDelay : public ILoadingTask {
public:
    /// `time` is in seconds.
    static std::shared_ptr<ILoadingTask> New(float time);

    void ExecuteTask(Handle<Component> runner, Action completeCallback) override;

private:
    float time = 0;
};

}  // namespace qf
