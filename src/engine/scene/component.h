/// A piece of behaviour on a node. This is the one header that most components need.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace qf {

/// Constructors only set defaults: templates hold components that never run. Work starts in the hooks,
/// and an exception ends just the hook that threw it.
class Component : public Lifetime {
public:
    virtual ~Component();

    /// Lists the fields that templates set and copies take over.
    virtual void Describe(Fields&) {}

    /// Adds the nodes that the component stands for (a model's bones) while a template is being built:
    /// after its plain fields are read, before any reference is bound. Copies are not expanded again.
    virtual void Expand() {}

    Node& GetNode() const { return *node; }

    /// The component's own switch; `IsRunning` also needs the node to be active.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsRunning() const { return running; }

    /// Removes just this component, at the end of the frame or at once.
    void RemoveComponent();
    void RemoveComponentNow();

    /// The routine ends when the component is destroyed or its node deactivated; on an inactive node it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routineOwner.reset(); }

    // Shorthands for the node's operations.

    void SetActive(bool value) const { node->SetActive(value); }
    void DestroyNode() const { node->Destroy(); }

    template <class T>
    Handle<T> GetComponent() const {
        return node->GetComponent<T>();
    }

    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return node->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    Handle<T> GetComponentInParent() const {
        return node->GetComponentInParent<T>();
    }

protected:
    /// Once, when the node is first active, with all fields set. Children are created before their parent.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `Update`, and so after the opener's `Setup`.
    virtual void Start() {}

    // Each frame, in this order; routines resume between the first two.
    virtual void Update() {}
    virtual void Animate() {}
    virtual void LateUpdate() {}

    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Handles to the whole dying subtree still work here.
    virtual void OnDestroyed() {}

    virtual void OnQuit() {}
    virtual void OnBackground(bool /*inBackground*/) {}

private:
    friend class Node;
    friend class NodeTree;
    friend class World;

    Node* node = nullptr;
    ComponentFactory factory = nullptr;
    std::unique_ptr<Lifetime> routineOwner;
    /// The place in the world's list of running components.
    std::size_t runningIndex = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

bool RegisterComponent(std::string_view name, ComponentFactory factory);

/// Null for a name that no component has.
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace qf

/// Lets templates name a component; goes in its .cpp file, inside its namespace.
#define QF_COMPONENT(Type)                                    \
    [[maybe_unused]] static const bool Type##_IS_REGISTERED = \
        ::qf::RegisterComponent(#Type, &::qf::MakeComponent<Type>)
