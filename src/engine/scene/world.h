/// The scenes of one run of the game, and the frame that drives them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace qf {

enum class LoadSceneMode { Single, Additive };

/// A group of nodes that is loaded and unloaded together.
class Scene : public Lifetime {
public:
    /// The last segment of the scene's key.
    const std::string& Name() const { return holder->name; }
    std::vector<Handle<Node>> Roots() const { return holder->Children(); }

    /// Moves `node` to the top level of this scene.
    void Adopt(Node& node);

private:
    friend class World;

    std::unique_ptr<Node> holder;
};

/// One exists at a time. When it ends, so do all nodes and all `RunState`.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();

    /// One frame: posted actions, start, update, routines, animation, late update, `draw`, end-of-frame
    /// routines, destruction.
    void Step(const Action& draw = {});

    /// Raised after the posted actions, before any component runs.
    Event<> frameBegan;
    /// Raised after late update, whether or not the frame is drawn.
    Event<> beforeDraw;

    /// Loads the scene template with this key in the next frame. A single load first destroys all other
    /// scenes and becomes the active one. `loaded` gets an empty handle when the scene cannot be built.
    void LoadScene(std::string key, LoadSceneMode mode = LoadSceneMode::Single,
                   std::function<void(Handle<Scene>)> loaded = {});
    /// Loads the built-in scene "Scenes/" + `name`.
    void LoadBuiltInScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    /// Raised after the new scene's nodes are created and enabled, before they start.
    Event<Handle<Scene>, LoadSceneMode> sceneLoaded;

    /// The scene that takes new top-level nodes. An additive load does not change it.
    Handle<Scene> ActiveScene() const { return activeScene; }
    void SetActiveScene(const Handle<Scene>& scene);
    Event<Handle<Scene>> activeSceneChanged;
    /// Empty when no scene of that name is loaded.
    Handle<Scene> FindScene(std::string_view name) const;

    /// The top nodes of all scenes, then the persistent ones.
    std::vector<Handle<Node>> Roots() const;

    /// The first active node of that name; further segments of a path name its children.
    Handle<Node> Find(std::string_view path) const;

    template <class T>
    Handle<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const Node* holder : Holders()) {
            if (Handle<T> found = holder->GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> all;
        for (const Node* holder : Holders()) {
            const auto found = holder->GetComponentsInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    /// Those of two types in one walk of the world.
    template <class A, class B>
    std::pair<std::vector<Handle<A>>, std::vector<Handle<B>>> FindBoth(
        Inactive inactive = Inactive::Skip) const {
        std::pair<std::vector<Handle<A>>, std::vector<Handle<B>>> all;
        for (const Node* holder : Holders()) {
            auto [first, second] = holder->GetBothInChildren<A, B>(inactive);
            all.first.insert(all.first.end(), first.begin(), first.end());
            all.second.insert(all.second.end(), second.begin(), second.end());
        }
        return all;
    }

    /// Asks the host to leave its loop after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// The host tells the components that the program is ending, or has left or regained the foreground.
    void NotifyQuit();
    void NotifyBackground(bool inBackground);

private:
    friend class Component;
    friend class Node;
    friend class NodeTree;

    Scene& AddScene(std::string name);
    Handle<Scene> LoadSceneNow(const std::string& key, LoadSceneMode mode);
    void UnloadScenes();
    std::vector<const Node*> Holders() const;
    Node& ActiveHolder() const { return *activeScene->holder; }

    void AddRunning(Component& component);
    void RemoveRunning(const Component& component) { running[component.runningIndex] = nullptr; }
    void CompactRunning();
    void StartNewComponents();
    void CallStarted(void (Component::*hook)());
    void DestroyPending();

    std::vector<std::unique_ptr<Scene>> scenes;
    Handle<Scene> activeScene;
    std::unique_ptr<Node> persistent;

    /// In the order of enabling; a disabled component leaves a null until the next frame.
    std::vector<Component*> running;
    /// Every component before this place in `running` has been started, so a frame looks only past it.
    std::size_t startedCount = 0;

    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    /// Destroyed this frame; kept because their code may still be on the stack.
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;

    bool quitRequested = false;
};

}  // namespace qf
