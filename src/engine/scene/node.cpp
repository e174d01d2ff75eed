/*
 * Implements the life, tree and search side of nodes; changes to ownership go through NodeTree.
 * Whatever alters the tree or an active flag here is followed by a refresh or a layout touch, so
 * that derived state keeps up. Destroy only marks and queues a node with the World, while
 * DestroyNow acts at once. The typed component getters of the header all run through Search, which
 * walks components and hands each to a visitor.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/node_tree.h"
#include "engine/scene/world.h"

namespace qf {

// Defined here because the header only declares Component, and deleting the owned components needs
// the complete type.
Node::~Node() = default;

Handle<Node> Node::Create(std::string name, const Handle<Node>& parent) {
    Node& node = NodeTree::AddChild(NodeTree::ParentOrActiveScene(parent), std::move(name));
    NodeTree::Refresh(node);
    return node;
}

void Node::Destroy() {
    // The exchange lets only the first call through, so a node is queued once however often it is
    // destroyed.
    if (!std::exchange(destroyPending, true)) {
        World::Current().doomedNodes.emplace_back(this);
    }
}

void Node::DestroyNow() {
    NodeTree::Destroy(*this);
}

void Node::DestroyChildren() {
    // Destroy only queues, so the list of children doesn't change during this loop.
    for (const auto& child : children) {
        child->Destroy();
    }
}

void Node::MakePersistent() {
    NodeTree::Move(*this, *World::Current().persistent);
}

Handle<Scene> Node::GetScene() const {
    // The scene is stored on the holder at the root alone, so moving a subtree to another holder
    // changes the scene of all its nodes.
    return NodeTree::HolderOf(*this).sceneOfHolder;
}

void Node::SetActive(bool value) {
    if (activeSelf != value) {
        activeSelf = value;
        TouchLayout();
        NodeTree::Refresh(*this);
    }
}

void Node::SetLayerRecursively(int value) {
    layer = value;
    for (const auto& child : children) {
        child->SetLayerRecursively(value);
    }
}

void Node::SetParent(const Handle<Node>& newParent, Keep keep) {
    // With no new parent, the target is the holder this node already hangs under, which puts it at
    // the top of the same scene.
    Node& target = newParent ? *newParent : const_cast<Node&>(NodeTree::HolderOf(*this));
    if (keep == Keep::Local) {
        NodeTree::Move(*this, target);
        return;
    }
    // Taken before the move, since afterwards these would be worked out against the new parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    const Vec2 ownSize = Size();
    NodeTree::Move(*this, target);

    const Vec3 parentScale = target.WorldScale();
    // A world scale of 6 under a parent of scale 2 becomes a local 3. An axis on which the
    // parent's scale is 0 can't be divided and keeps its local value.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        scale[axis] = parentScale[axis] != 0 ? worldScale[axis] / parentScale[axis] : scale[axis];
    }
    // The scale was written directly, without its setter, so the cached matrix must be marked
    // stale before the setters below.
    InvalidateWorld();
    SetSize(ownSize);
    SetRotation(worldRotation);
    SetPosition(worldPosition);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) {
        handles.emplace_back(*child);
    }
    return handles;
}

int Node::SiblingIndex() const {
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (parent == nullptr) {
        return;
    }
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent->TouchLayout();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Handle<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a matching name is followed; if the rest of the path fails there,
    // later children of that name aren't tried.
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? *child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Handle<Node> Node::FindDeep(std::string_view wanted) const {
    // The queue visits nodes level by level, which makes the shallowest match win. This node's own
    // name is not tested.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) {
                return *child;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    // ParentNode hides the holder, so the path starts at the top node.
    return ParentNode() != nullptr ? parent->Path() + "/" + name : name;
}

bool Node::Search(Reach reach, Visitor visit, void* result) const {
    for (const auto& component : components) {
        if (visit(*component, result)) {
            return true;
        }
    }
    if (reach == Reach::Self) {
        return false;
    }
    if (reach == Reach::Above) {
        return parent != nullptr && parent->Search(reach, visit, result);
    }
    // Tests each child's own flag and not its effective state, so a search that starts at an
    // inactive node still covers that node and the children switched on below it.
    return std::ranges::any_of(children, [&](const auto& child) {
        return (child->activeSelf || reach == Reach::AllBelow) && child->Search(reach, visit, result);
    });
}

Component& Node::Attach(ComponentFactory factory) {
    Component& component = NodeTree::AddComponent(*this, factory);
    NodeTree::Refresh(component);
    return component;
}

void Node::TouchLayout() {
    // Follows the raw parent pointer, so the holder's revision rises as well.
    for (Node* node = this; node != nullptr; node = node->parent) {
        ++node->layoutRevision;
    }
}

}  // namespace qf
