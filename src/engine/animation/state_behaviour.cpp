/*
 * Keeps a map from names to factories, and makes behaviours from it with their fields read from
 * data.
 */
#include "engine/animation/state_behaviour.h"

#include <algorithm>
#include <map>

namespace qf {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, StateBehaviourFactory>& Factories() {
    // Built on first use, so that static initialisers in other source files can register in
    // whatever order they run.
    static std::map<std::string_view, StateBehaviourFactory> factories;
    return factories;
}

}  // namespace

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory) {
    // The first factory of a name stays; a second gets false. The key is a view, so its text must
    // outlive the map, as a literal does.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<StateBehaviour> MakeStateBehaviour(std::string_view name, const DataTree& fields) {
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        Fail("unknown state behaviour \"{}\"", name);
    }
    std::unique_ptr<StateBehaviour> behaviour = factory->second();
    Binder binder;
    Fields().Of(*behaviour).Read(fields, binder);
    return behaviour;
}

}  // namespace qf
