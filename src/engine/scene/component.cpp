/*
 * Holds the table from component names to factories, and the steps in a component's life that
 * involve its node, the node tree or the world.
 */
#include "engine/scene/component.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/scene/node_tree.h"
#include "engine/scene/world.h"

namespace qf {
namespace {

// Built on first use, because components register from static initialisers, whose order across
// source files is not fixed. Keys are views, so a name must outlive the table; QF_COMPONENT passes
// literals.
std::map<std::string_view, ComponentFactory>& Registry() {
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled != value) {
        enabled = value;
        node->TouchLayout();
        NodeTree::Refresh(*this);
    }
}

void Component::RemoveComponent() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::RemoveComponentNow() {
    NodeTree::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying) {
        return {};
    }
    if (!node->IsActive()) {
        Log::Warning("a routine cannot start on the inactive {}", node->Path());
        return {};
    }
    // A lifetime apart from the component's own, so StopAllRoutines can end the routines and leave
    // the component alive.
    if (!routineOwner) {
        routineOwner = std::make_unique<Lifetime>();
    }
    return qf::StartRoutine(*routineOwner, std::move(routine));
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // emplace leaves an existing entry alone and reports it, so a repeated name stops the program
    // at once.
    if (!Registry().emplace(name, factory).second) {
        fmt::print(stderr, "Two components are called {}.\n", name);
        std::abort();
    }
    return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace qf
