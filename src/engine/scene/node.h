/// An object of a scene: a named place in a tree, with a transform, a rectangle and components.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace qf {

class Component;
class Scene;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Whether a search looks at inactive nodes too.
enum class Inactive { Skip, Include };

/// What stays the same when a node gets another parent.
enum class Keep { Local, World };

/// A parent owns its children and a node its components; everyone else holds a `Handle`.
class Node : public Lifetime {
public:
    ~Node();

    /// Without a parent, the node goes to the top of the active scene.
    static Handle<Node> Create(std::string name, const Handle<Node>& parent = {});

    std::string name;
    std::string tag;
    /// 0 to 31; cameras and ray casts choose layers by mask.
    int layer = 0;

    // Life

    /// Destroys this node and all below it at the end of the frame. Repeating it is harmless.
    void Destroy();
    /// Handles are empty at once; the memory stays until the end of the frame, so running code is safe.
    void DestroyNow();
    void DestroyChildren();
    bool IsDestroyPending() const { return destroyPending; }

    /// Moves the node to the top level of no scene, where it survives scene changes.
    void MakePersistent();
    /// Empty for persistent nodes and templates.
    Handle<Scene> GetScene() const;

    bool ActiveSelf() const { return activeSelf; }
    /// True when this node and all above it are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    void SetLayerRecursively(int value);

    // Tree

    /// Empty at the top of a scene.
    Handle<Node> Parent() const { return ParentNode(); }
    /// An empty parent means the top of the node's scene.
    void SetParent(const Handle<Node>& newParent, Keep keep = Keep::Local);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Handle<Node> Child(int index) const { return children.at(index).get(); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Handle<Node>> Children() const;

    int SiblingIndex() const;
    /// Later siblings are drawn above earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of direct children, "Root/Window", inactive ones included.
    Handle<Node> Find(std::string_view path) const;
    /// The shallowest node of that name below this one, inactive ones included.
    Handle<Node> FindDeep(std::string_view wanted) const;
    /// "Canvas/Window/Ok", for messages.
    std::string Path() const;

    // For loops that run every frame; borrowed until the tree next changes.
    Node* ParentNode() const { return parent != nullptr && !parent->IsHolder() ? parent : nullptr; }
    std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children; }
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components; }

    // Components; `T` may be a base class or an interface.

    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(&Attach(&MakeComponent<T>));
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Reach::Self);
    }

    /// Depth first, starting with this node.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Below(inactive));
    }

    /// The nearest one, starting with this node.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return First<T>(Reach::Above);
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Below(inactive));
    }

    /// Those of two types in one walk; each list is in the order that `GetComponentsInChildren` gives.
    template <class A, class B>
    std::pair<std::vector<Handle<A>>, std::vector<Handle<B>>> GetBothInChildren(
        Inactive inactive = Inactive::Skip) const {
        return AllOfBoth<A, B>(Below(inactive));
    }

    // Transform

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    const Quat& LocalRotation() const { return rotation; }
    void SetLocalRotation(const Quat& value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(const Quat& world);
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * FORWARD_AXIS; }
    void LookAt(Vec3 target, Vec3 up = UP_AXIS);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Rectangle: anchors are fractions of the parent's rectangle, y up.

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// Where the pivot lies, measured from the anchors.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);

    /// How much larger the rectangle is than the span between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value);

    /// The corners, measured from their anchors.
    Vec2 OffsetMin() const { return Vec2(offset) - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void StretchToParent();

    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-Size() * pivot, Size()}; }
    /// The upright box around the rectangle in world space.
    Rect WorldRect() const;

    /// Changes whenever a size, an active flag, a component or the tree changes at or below this node.
    std::uint32_t LayoutRevision() const { return layoutRevision; }
    void TouchLayout();

private:
    friend class Component;
    friend class NodeTree;

    enum class Reach { Self, Above, ActiveBelow, AllBelow };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& candidate, void* result);

    Node() = default;

    /// Scenes and templates keep their top nodes in a holder that the game never sees.
    bool IsHolder() const { return holder; }

    static Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveBelow : Reach::AllBelow;
    }

    bool Search(Reach reach, Visitor visit, void* result) const;

    /// `dynamic_cast`, remembered for each type of candidate: the renderers' search tests every component
    /// of the world each frame, and a cast that misses walks the candidate's whole class tree. Within one
    /// type the part sought always lies at the same distance from the component.
    template <class T, class Base>
    static T* CastTo(Base& candidate) {
        static constexpr std::ptrdiff_t NO_MATCH = std::numeric_limits<std::ptrdiff_t>::min();
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> shifts;
        auto* const start = reinterpret_cast<std::byte*>(&candidate);
        auto [found, isNew] = shifts.try_emplace(&typeid(candidate), NO_MATCH);
        if (isNew) {
            if (T* match = dynamic_cast<T*>(&candidate)) {
                found->second = reinterpret_cast<std::byte*>(match) - start;
            }
        }
        return found->second == NO_MATCH ? nullptr : reinterpret_cast<T*>(start + found->second);
    }

    // The second parameter defers the need for a complete `Component` to the caller.
    template <class T, class Base = Component>
    Handle<T> First(Reach reach) const {
        Handle<T> first;
        const Visitor take = [](Base& candidate, void* result) {
            T* match = CastTo<T>(candidate);
            if (match != nullptr) {
                *static_cast<Handle<T>*>(result) = Handle<T>(match, candidate);
            }
            return match != nullptr;
        };
        Search(reach, take, &first);
        return first;
    }

    template <class T, class Base = Component>
    std::vector<Handle<T>> All(Reach reach) const {
        std::vector<Handle<T>> all;
        const Visitor take = [](Base& candidate, void* result) {
            if (T* match = CastTo<T>(candidate)) {
                static_cast<std::vector<Handle<T>>*>(result)->emplace_back(match, candidate);
            }
            return false;
        };
        Search(reach, take, &all);
        return all;
    }

    template <class A, class B, class Base = Component>
    std::pair<std::vector<Handle<A>>, std::vector<Handle<B>>> AllOfBoth(Reach reach) const {
        using Lists = std::pair<std::vector<Handle<A>>, std::vector<Handle<B>>>;
        Lists both;
        const Visitor take = [](Base& candidate, void* result) {
            Lists& lists = *static_cast<Lists*>(result);
            if (A* match = CastTo<A>(candidate)) {
                lists.first.emplace_back(match, candidate);
            }
            if (B* match = CastTo<B>(candidate)) {
                lists.second.emplace_back(match, candidate);
            }
            return false;
        };
        Search(reach, take, &both);
        return both;
    }

    Component& Attach(ComponentFactory factory);
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    void InvalidateWorld();
    void InvalidateSize();

    Node* parent = nullptr;
    Handle<Scene> sceneOfHolder;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 offset;
    Quat rotation;
    Vec3 scale{1};
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 sizeDelta;

    mutable Mat4 world;
    mutable Vec2 size;
    mutable bool worldStale = true;
    mutable bool sizeStale = true;

    std::uint32_t layoutRevision = 0;
    bool holder = false;
    bool activeSelf = true;
    bool active = false;
    bool destroyPending = false;
    bool dying = false;
};

}  // namespace qf
