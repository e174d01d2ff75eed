/// Changes scenes one at a time, and hands each new scene the state that its caller prepared.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/world.h"

namespace qf {

/// The parameters, services and callbacks that a scene needs.
class ISceneState {
public:
    virtual ~ISceneState() = default;

    /// Called before the next scene is loaded, which waits until `callback` is called.
    virtual void OnCleanup(Action callback) { callback(); }
};

/// Implemented by the component that drives a scene.
template <class T>
class ISceneStateReceiver {
public:
    /// Called after the scene's `OnCreated` hooks and before its `Start` hooks.
    virtual void OnRecvState(std::shared_ptr<T> state) = 0;

protected:
    ~ISceneStateReceiver() = default;
};

namespace SceneLoader {

enum class State { Idle, LoadScene, Cleanup };

State GetState();

namespace detail {
/// `handOver` is tried on each top node of the new scene, and says whether it found the receiver there.
void Enqueue(std::string sceneName, std::shared_ptr<ISceneState> sceneState, LoadSceneMode mode,
             std::function<bool(const Node& root)> handOver);
}  // namespace detail

/// Queues a load of the built-in template "Scenes/" + `sceneName`.
template <class T>
void LoadScene(std::string sceneName, std::shared_ptr<T> sceneState,
               LoadSceneMode mode = LoadSceneMode::Single) {
    detail::Enqueue(std::move(sceneName), sceneState, mode, [sceneState](const Node& root) {
        const auto receiver = root.GetComponentInChildren<ISceneStateReceiver<T>>();
        if (!receiver) {
            return false;
        }
        RunLogged([&] { receiver->OnRecvState(sceneState); });
        return true;
    });
}

}  // namespace SceneLoader
}  // namespace qf
