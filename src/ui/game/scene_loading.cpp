/*
 * Goes through a scene named "Loading" on the way to the next one. LoadScene packs the callback,
 * the tasks and the fades into a shared state, which OnRecvState receives in that scene. The tasks
 * then run in order, and the callback comes last.
 */
#include "ui/game/scene_loading.h"

#include <utility>

#include "engine/assets/unload.h"

namespace qf {

namespace {

/// Holds on to the state, since a task may replace the scene before it reports back.
void RunFrom(std::size_t task, const std::shared_ptr<SceneLoadingState>& state,
             const Handle<Component>& runner) {
    if (task < state->Tasks.size()) {
        // The next task starts only when this one reports back, so a task that never does holds up
        // the callback.
        state->Tasks[task]->ExecuteTask(runner, [=] { RunFrom(task + 1, state, runner); });
    } else if (state->FadeDown) {
        Utility::NewSceneFadeDown(state->Callback);
    } else {
        CallIfSet(state->Callback);
    }
}

}  // namespace

QF_COMPONENT(SceneLoading);

void SceneLoading::LoadScene(Param param, LoadingTasks tasks) {
    const auto next = std::make_shared<SceneLoadingState>();
    next->Callback = std::move(param.Callback);
    next->Tasks = std::move(tasks);
    next->FadeUp = param.FadeUp;
    next->FadeDown = param.FadeDown;
    SceneLoader::LoadScene("Loading", next);
}

void SceneLoading::LoadScene(Param param, const std::vector<LoadingTaskDelegate>& delegates) {
    LoadingTasks tasks;
    for (const LoadingTaskDelegate& delegate : delegates) {
        tasks.push_back(LoadingTaskAction::New(delegate));
    }
    LoadScene(std::move(param), std::move(tasks));
}

void SceneLoading::OnRecvState(std::shared_ptr<SceneLoadingState> state) {
    // Runs before the first task, so it cannot drop what the tasks load.
    Assets::UnloadUnused();
    const Action run = [state, runner = Handle<Component>(this)] { RunFrom(0, state, runner); };
    if (state->FadeUp) {
        // The tasks wait for the fade's callback here.
        Utility::NewSceneFadeUp(run)->StartFade();
    } else {
        run();
    }
}

}  // namespace qf
