/*
 * Loads queued scenes one after another, through the `Loader` that `GetState` and
 * `detail::Enqueue` share. A request made while idle first lets the current scene clean up; each
 * finished load, failed or not, starts the next one in the queue.
 */
#include "core/loading/scene_loader.h"

#include <algorithm>
#include <deque>

#include "engine/base/run_state.h"

namespace qf::SceneLoader {
namespace {

struct Request {
    std::string sceneName;
    std::shared_ptr<ISceneState> sceneState;
    LoadSceneMode mode;
    std::function<bool(const Node& root)> handOver;
};

class Loader : public Lifetime {
public:
    void Enqueue(Request request) {
        loadList.push_back(std::move(request));
        if (state != State::Idle) {
            return;
        }
        if (currentScene) {
            // Set before `OnCleanup`, whose default calls back at once: `LoadNext` then moves the
            // state to `LoadScene`, which a later assignment would overwrite.
            state = State::Cleanup;
            currentScene->OnCleanup(Guard([this] { LoadNext(); }));
        } else {
            LoadNext();
        }
    }

    State state = State::Idle;

private:
    void LoadNext() {
        if (loadList.empty()) {
            return;
        }
        const Request request = std::move(loadList.front());
        loadList.pop_front();
        state = State::LoadScene;
        World::Current().LoadScene("Scenes/" + request.sceneName, request.mode,
                                   Guard([this, request](Handle<Scene> scene) { Finish(request, scene); }));
    }

    /// A scene that could not be built has been reported already, and must not hold up the later ones.
    void Finish(const Request& request, const Handle<Scene>& scene) {
        if (scene) {
            Log::Info("loaded scene {}", request.sceneName);
            // The search stops at the first root that takes the state, so it is handed over once.
            // `state` is still `LoadScene` here, so a load requested by the receiver is only
            // queued, and `LoadNext` below picks it up.
            const auto receives = [&](const Handle<Node>& root) { return request.handOver(*root); };
            if (std::ranges::none_of(scene->Roots(), receives)) {
                Log::Error("scene {} has no receiver for its state", request.sceneName);
            }
            currentScene = request.sceneState;
        }
        state = State::Idle;
        LoadNext();
    }

    std::deque<Request> loadList;
    std::shared_ptr<ISceneState> currentScene;
};

}  // namespace

State GetState() {
    return RunState<Loader>().state;
}

void detail::Enqueue(std::string sceneName, std::shared_ptr<ISceneState> sceneState, LoadSceneMode mode,
                     std::function<bool(const Node& root)> handOver) {
    RunState<Loader>().Enqueue({std::move(sceneName), std::move(sceneState), mode, std::move(handOver)});
}

}  // namespace qf::SceneLoader
