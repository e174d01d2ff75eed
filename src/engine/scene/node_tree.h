/// The operations that change who owns a node and call the life-cycle hooks. Private to this library.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace qf {

class NodeTree {
public:
    /// Nodes below an inactive holder never run, which is what makes a template inert.
    static std::unique_ptr<Node> NewHolder(std::string name, bool active, Handle<Scene> scene = {});

    /// Adds without calling any hook; `Refresh` catches up.
    static Node& AddChild(Node& parent, std::string name);
    static Component& AddComponent(Node& node, ComponentFactory factory);
    static Component* FindComponent(const Node& node, ComponentFactory factory);
    static Node& AddCopy(Node& parent, const Node& source);

    /// `parent`, or the holder of the active scene when it is empty.
    static Node& ParentOrActiveScene(const Handle<Node>& parent);
    static const Node& HolderOf(const Node& node);
    static void Move(Node& node, Node& newParent);

    /// Replaces a node that has never been active by its children, and activates them together.
    static void Dissolve(Node& wrapper);

    /// Brings the effective active flags in line and calls the hooks that this makes due.
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void Destroy(Node& node);
    static void Destroy(Component& component);

private:
    using Pairs = std::vector<std::pair<Component*, Component*>>;

    static std::unique_ptr<Node> CopyShape(const Node& source, CopyMap& copies, Pairs& components);
    static void Adopt(Node& parent, std::unique_ptr<Node> child);
    static std::unique_ptr<Node> Detach(Node& node);
    static void SpreadActive(Node& node, std::vector<Component*>& changed);
    static void CallDueHooks(const std::vector<Component*>& changed);
    static void Create(Component& component);
    static void SyncRunning(Component& component);
    static void MarkDying(Node& node, std::vector<Component*>& components);
    static void Retire(Component& component);
    static void EndLifetimes(Node& node);
};

}  // namespace qf
