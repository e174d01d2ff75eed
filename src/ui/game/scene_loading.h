/// The scene between two scenes, which runs the loading tasks one after another.
#pragma once

#include <memory>
#include <vector>

#include "core/loading/loading_task.h"
#include "core/loading/scene_fade.h"
#include "core/loading/scene_loader.h"

namespace qf {

struct SceneLoadingState : ISceneState {
    Action Callback;
    LoadingTasks Tasks;
    bool FadeUp = true;
    bool FadeDown = true;
};

class SceneLoading : public Component, public ISceneStateReceiver<SceneLoadingState> {
public:
    struct Param {
        /// Runs after the last task, and usually loads the next scene.
        Action Callback;
        bool FadeUp = false;
        bool FadeDown = false;
    };

    static void LoadScene(Param param, LoadingTasks tasks);
    static void LoadScene(Param param, const std::vector<LoadingTaskDelegate>& delegates);

    void OnRecvState(std::shared_ptr<SceneLoadingState> state) override;
};

}  // namespace qf
