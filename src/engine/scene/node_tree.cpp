/*
 * Builds, copies, moves and destroys nodes and components, and keeps the hooks in step with the
 * flags. When nodes are added or moved, the structure changes first; then `SpreadActive` updates
 * the active flags and collects the affected components, and `Create` and `SyncRunning` compare
 * the flags with what was already done. Both look at the flags afresh, so a hook that destroys or
 * switches off something further down the list is respected. Destroyed objects go to the dead
 * lists of `World`.
 */
#include "engine/scene/node_tree.h"

#include <algorithm>

#include "engine/scene/world.h"

// Hooks may destroy anything, but memory is freed only between frames' hooks, so the plain pointers
// collected here stay valid; the flags say what is still to be done.

namespace qf {
namespace {

template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    // `wanted` has to be in the list. Its pointer is moved out first, as the erase would otherwise
    // delete the object.
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

std::unique_ptr<Node> NodeTree::NewHolder(std::string name, bool active, Handle<Scene> scene) {
    std::unique_ptr<Node> holder(new Node());
    holder->name = std::move(name);
    holder->holder = true;
    // Set by hand, because `SpreadActive` works out false for a node without a parent.
    holder->active = active;
    holder->sceneOfHolder = std::move(scene);
    return holder;
}

Node& NodeTree::AddChild(Node& parent, std::string name) {
    Adopt(parent, std::unique_ptr<Node>(new Node()));
    Node& child = *parent.children.back();
    child.name = std::move(name);
    return child;
}

Component& NodeTree::AddComponent(Node& node, ComponentFactory factory) {
    Component& component = *node.components.emplace_back(factory());
    component.node = &node;
    component.factory = factory;
    node.TouchLayout();
    return component;
}

Component* NodeTree::FindComponent(const Node& node, ComponentFactory factory) {
    const auto found = std::ranges::find(node.components, factory, &Component::factory);
    return found == node.components.end() ? nullptr : found->get();
}

Node& NodeTree::AddCopy(Node& parent, const Node& source) {
    CopyMap copies;
    Pairs components;
    // The whole shape comes first, so that `copies` knows every node and component when `Remap`
    // redirects references, even to ones further on. The copy joins `parent` only when finished,
    // so a node can be copied into its own subtree.
    std::unique_ptr<Node> copy = CopyShape(source, copies, components);
    Fields from;
    Fields to;
    for (const auto& [original, duplicate] : components) {
        to.Of(*duplicate).CopyFrom(from.Of(*original));
        to.Remap(copies);
    }
    Adopt(parent, std::move(copy));
    return *parent.children.back();
}

std::unique_ptr<Node> NodeTree::CopyShape(const Node& source, CopyMap& copies, Pairs& components) {
    std::unique_ptr<Node> copy(new Node());
    copy->name = source.name;
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->activeSelf = source.activeSelf;
    copy->offset = source.offset;
    copy->rotation = source.rotation;
    copy->scale = source.scale;
    copy->anchorMin = source.anchorMin;
    copy->anchorMax = source.anchorMax;
    copy->pivot = source.pivot;
    copy->sizeDelta = source.sizeDelta;
    copies.Add(source, *copy);

    for (const auto& original : source.components) {
        Component& duplicate = AddComponent(*copy, original->factory);
        duplicate.enabled = original->enabled;
        copies.Add(*original, duplicate);
        components.emplace_back(original.get(), &duplicate);
    }
    for (const auto& child : source.children) {
        copy->children.push_back(CopyShape(*child, copies, components));
        copy->children.back()->parent = copy.get();
    }
    return copy;
}

Node& NodeTree::ParentOrActiveScene(const Handle<Node>& parent) {
    return parent ? *parent : World::Current().ActiveHolder();
}

const Node& NodeTree::HolderOf(const Node& node) {
    return node.parent != nullptr ? HolderOf(*node.parent) : node;
}

void NodeTree::Move(Node& node, Node& newParent) {
    if (node.dying || node.parent == &newParent) {
        return;
    }
    if (newParent.IsWithin(node)) {
        Fail("{} cannot be put below itself", node.Path());
    }
    // Local placement is kept, so the node shifts in the world along with its new parent.
    Adopt(newParent, Detach(node));
    Refresh(node);
}

void NodeTree::Adopt(Node& parent, std::unique_ptr<Node> child) {
    child->parent = &parent;
    // Cached sizes and matrices may still come from a former parent.
    child->InvalidateSize();
    parent.children.push_back(std::move(child));
    parent.TouchLayout();
}

std::unique_ptr<Node> NodeTree::Detach(Node& node) {
    Node& parent = *std::exchange(node.parent, nullptr);
    parent.TouchLayout();
    return TakeFrom(parent.children, node);
}

void NodeTree::Refresh(Node& node) {
    std::vector<Component*> changed;
    SpreadActive(node, changed);
    CallDueHooks(changed);
}

void NodeTree::Dissolve(Node& wrapper) {
    Node& parent = *wrapper.parent;
    const std::unique_ptr<Node> emptied = Detach(wrapper);
    std::vector<Component*> changed;
    for (std::unique_ptr<Node>& child : emptied->children) {
        Adopt(parent, std::move(child));
        // Only collects; hooks wait until all children are in place. `emptied` keeps the wrapper's
        // memory until they have run.
        SpreadActive(*parent.children.back(), changed);
    }
    CallDueHooks(changed);
}

// Two passes, so an `OnEnabled` called here finds the rest of the batch already through
// `OnCreated`, where that was due.
void NodeTree::CallDueHooks(const std::vector<Component*>& changed) {
    for (Component* component : changed) {
        Create(*component);
    }
    for (Component* component : changed) {
        SyncRunning(*component);
    }
}

void NodeTree::Refresh(Component& component) {
    Create(component);
    SyncRunning(component);
}

void NodeTree::SpreadActive(Node& node, std::vector<Component*>& changed) {
    const bool active = node.activeSelf && !node.dying && node.parent != nullptr && node.parent->active;
    // An unchanged flag leaves the children right as well. For the same reason a component added
    // to a node that is already active is not found here and needs `Refresh(Component&)`.
    if (active == node.active) {
        return;
    }
    node.active = active;
    // Children go first, so their components are created and enabled before those of the node
    // itself.
    for (const auto& child : node.children) {
        SpreadActive(*child, changed);
    }
    for (const auto& component : node.components) {
        if (!active) {
            component->StopAllRoutines();
        }
        changed.push_back(component.get());
    }
}

void NodeTree::Create(Component& component) {
    if (!component.created && !component.dying && component.node->active) {
        // Set before the call, so that a refresh from inside the hook does not create twice.
        component.created = true;
        RunLogged([&] { component.OnCreated(); });
    }
}

void NodeTree::SyncRunning(Component& component) {
    const bool running = component.created && component.enabled && !component.dying && component.node->active;
    if (running == component.running) {
        return;
    }
    // Changes before the hook, which keeps a nested call from repeating it; `OnEnabled` and
    // `OnDisabled` thus take turns.
    component.running = running;
    if (running) {
        World::Current().AddRunning(component);
        RunLogged([&] { component.OnEnabled(); });
    } else {
        World::Current().RemoveRunning(component);
        RunLogged([&] { component.OnDisabled(); });
    }
}

void NodeTree::Destroy(Node& node) {
    if (node.dying) {
        return;
    }
    std::vector<Component*> components;
    // The whole subtree is marked before the first hook, so a nested `Destroy` on a marked part
    // returns at once. Running components are then all disabled before the first `OnDestroyed`.
    MarkDying(node, components);
    for (Component* component : components) {
        SyncRunning(*component);
    }
    for (Component* component : components) {
        Retire(*component);
    }
    EndLifetimes(node);
    World::Current().deadNodes.push_back(Detach(node));
}

void NodeTree::Destroy(Component& component) {
    if (component.dying) {
        return;
    }
    component.dying = true;
    SyncRunning(component);
    Retire(component);
    component.EndLifetime();
    component.node->TouchLayout();
    World::Current().deadComponents.push_back(TakeFrom(component.node->components, component));
}

void NodeTree::MarkDying(Node& node, std::vector<Component*>& components) {
    node.dying = true;
    node.active = false;
    for (const auto& component : node.components) {
        // One already being destroyed on its own is left to that call, so it gets its hooks once.
        if (!std::exchange(component->dying, true)) {
            components.push_back(component.get());
        }
    }
    for (const auto& child : node.children) {
        MarkDying(*child, components);
    }
}

void NodeTree::Retire(Component& component) {
    if (component.created) {
        RunLogged([&] { component.OnDestroyed(); });
    }
    // After the hook, so routines started by it are stopped too.
    component.StopAllRoutines();
}

void NodeTree::EndLifetimes(Node& node) {
    // Repeated for nodes that a hook has attached since `MarkDying`.
    node.dying = true;
    node.EndLifetime();
    for (const auto& component : node.components) {
        component->EndLifetime();
    }
    for (const auto& child : node.children) {
        EndLifetimes(*child);
    }
}

}  // namespace qf
