/*
 * Keeps the nodes of a run under one holder per scene plus a persistent one, and calls enabled
 * components in a fixed order each frame. Components are appended to `running`, started once, then
 * reached by index, so hooks may add or remove others during a pass. Scene loads are posted and
 * carried out early in a `Step`, while destroyed nodes and components wait in lists that are
 * emptied at its end.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/dispatcher.h"
#include "engine/base/run_state.h"
#include "engine/scene/node_tree.h"
#include "engine/scene/template.h"

namespace qf {
namespace {

World* current = nullptr;

// Searches depth first. The first segment may match at any depth and the rest is looked up from
// there: for "A/B", a child called "A" is asked for "B". If that yields nothing active, the whole
// path is tried again below the child.
Handle<Node> FindActive(const Node& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : scope.OwnedChildren()) {
        if (!child->IsActive()) {
            continue;
        }
        Handle<Node> found;
        if (child->name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? *child : child->Find(path.substr(slash + 1));
        }
        if (!found || !found->IsActive()) {
            found = FindActive(*child, path);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

void DestroyAllBelow(const Node& holder) {
    // A destroyed hook may create further nodes.
    while (holder.ChildCount() > 0) {
        holder.Child(0)->DestroyNow();
    }
}

}  // namespace

void Scene::Adopt(Node& node) {
    NodeTree::Move(node, *holder);
}

World::World() : persistent(NodeTree::NewHolder("", true)) {
    if (current != nullptr) {
        // The first world keeps its place in `current`, as a constructor that throws runs no
        // destructor.
        Fail("there is a world already");
    }
    current = this;
    activeScene = AddScene("");
}

World::~World() {
    const auto hasNodes = [](const Node* holder) { return holder->ChildCount() > 0; };
    // One pass may not be enough: a hook in a later holder can create nodes in one already
    // emptied.
    while (std::ranges::any_of(Holders(), hasNodes)) {
        for (const Node* holder : Holders()) {
            DestroyAllBelow(*holder);
        }
    }
    ResumeRoutines(Wait::Phase::EndOfFrame);
    DestroyPending();
    EndRun();
    // Cleared last, so that hooks and routines run above can still call `Current`.
    current = nullptr;
}

World& World::Current() {
    if (current == nullptr) {
        Fail("there is no world");
    }
    return *current;
}

void World::Step(const Action& draw) {
    Time::BeginFrame();
    // Comes before the frame's hooks, because it changes the indexes by which the passes below
    // walk `running`.
    CompactRunning();
    Dispatcher::RunPosted();
    frameBegan.Invoke();
    StartNewComponents();
    CallStarted(&Component::Update);
    ResumeRoutines(Wait::Phase::AfterUpdate);
    // Components first enabled by an update or a routine start here, in time for `Animate` and
    // `LateUpdate`; their first `Update` comes in the next frame.
    StartNewComponents();
    CallStarted(&Component::Animate);
    CallStarted(&Component::LateUpdate);
    StartNewComponents();
    beforeDraw.Invoke();
    RunLogged([&] { CallIfSet(draw); });
    ResumeRoutines(Wait::Phase::EndOfFrame);
    DestroyPending();
}

void World::LoadScene(std::string key, LoadSceneMode mode, std::function<void(Handle<Scene>)> loaded) {
    Dispatcher::Post([this, key = std::move(key), mode, loaded = std::move(loaded)] {
        Handle<Scene> scene;
        RunLogged([&] { scene = LoadSceneNow(key, mode); });
        CallIfSet(loaded, scene);
    });
}

void World::LoadBuiltInScene(std::string_view name, LoadSceneMode mode) {
    LoadScene("Scenes/" + std::string(name), mode);
}

Handle<Scene> World::LoadSceneNow(const std::string& key, LoadSceneMode mode) {
    // Fetched before anything is unloaded, so a template that fails to load leaves the present
    // scenes in place.
    const Handle<Node> source = Assets::Get<TemplateAsset>(key)->Root();
    if (mode == LoadSceneMode::Single) {
        UnloadScenes();
    }
    Scene& scene = AddScene(source->name);
    if (mode == LoadSceneMode::Single) {
        // The former active scene is gone by now, and hooks of the copied nodes may need
        // `ActiveHolder`.
        SetActiveScene(scene);
    }

    // All top nodes are in place before the first hook runs, so that each can find the others.
    Node& wrapper = NodeTree::AddCopy(*scene.holder, *source);
    NodeTree::Dissolve(wrapper);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void World::SetActiveScene(const Handle<Scene>& scene) {
    if (scene != activeScene) {
        activeScene = *scene;
        activeSceneChanged.Invoke(scene);
    }
}

Scene& World::AddScene(std::string name) {
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
    scene.holder = NodeTree::NewHolder(std::move(name), true, scene);
    return scene;
}

void World::UnloadScenes() {
    for (const auto& scene : scenes) {
        DestroyAllBelow(*scene->holder);
    }
    // Whatever the later scenes' hooks have created went to the active one.
    DestroyAllBelow(ActiveHolder());
    scenes.clear();
}

Handle<Scene> World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : found->get();
}

std::vector<const Node*> World::Holders() const {
    std::vector<const Node*> holders;
    for (const auto& scene : scenes) {
        holders.push_back(scene->holder.get());
    }
    holders.push_back(persistent.get());
    return holders;
}

std::vector<Handle<Node>> World::Roots() const {
    std::vector<Handle<Node>> roots;
    for (const Node* holder : Holders()) {
        std::ranges::move(holder->Children(), std::back_inserter(roots));
    }
    return roots;
}

Handle<Node> World::Find(std::string_view path) const {
    for (const Node* holder : Holders()) {
        if (Handle<Node> found = FindActive(*holder, path)) {
            return found;
        }
    }
    return nullptr;
}

void World::NotifyQuit() {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        // An earlier `OnQuit` may have destroyed this one.
        if (component) {
            RunLogged([&] { component->OnQuit(); });
        }
    }
}

void World::NotifyBackground(bool inBackground) {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        if (component) {
            RunLogged([&] { component->OnBackground(inBackground); });
        }
    }
}

void World::AddRunning(Component& component) {
    component.runningIndex = running.size();
    running.push_back(&component);
}

void World::CompactRunning() {
    const auto startedEnd = running.begin() + static_cast<std::ptrdiff_t>(startedCount);
    // Counted before the erasure shifts anything. With A, null, B, null, C and a `startedCount` of
    // 4, two nulls lie in the started part, so it becomes 2; the list shrinks to A, B, C, and
    // index 2 is still the first to start.
    startedCount -= static_cast<std::size_t>(std::count(running.begin(), startedEnd, nullptr));
    if (std::erase(running, nullptr) > 0) {
        for (std::size_t index = 0; index < running.size(); ++index) {
            running[index]->runningIndex = index;
        }
    }
}

void World::StartNewComponents() {
    // By index, because hooks add to the list.
    for (std::size_t index = startedCount; index < running.size(); ++index) {
        Component* component = running[index];
        // The flag is set before the call, so a `Start` that throws is not repeated, nor is that
        // of a component disabled and enabled again.
        if (component != nullptr && !std::exchange(component->started, true)) {
            RunLogged([&] { component->Start(); });
        }
    }
    startedCount = running.size();
}

void World::CallStarted(void (Component::*hook)()) {
    // Components added during the pass wait for a later one. The `started` test matters for
    // `LateUpdate`, which follows `Animate` without a start between them.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = running[index];
        if (component != nullptr && component->started) {
            RunLogged([&] { (component->*hook)(); });
        }
    }
}

void World::DestroyPending() {
    while (!doomedNodes.empty() || !doomedComponents.empty() || !deadNodes.empty() ||
           !deadComponents.empty()) {
        // The list is swapped for an empty one, so hooks can queue more during the loop; the outer
        // loop picks those up.
        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) {
                component->RemoveComponentNow();
            }
        }
        for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) {
                node->DestroyNow();
            }
        }
        // Moved out first: a destructor may destroy further nodes.
        const auto nodes = std::exchange(deadNodes, {});
        // Declared after `nodes`, so freed before them.
        const auto components = std::exchange(deadComponents, {});
    }
}

}  // namespace qf
