/// Code that an animator graph attaches to a state. Each state of each animator has its own instance.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace qf {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    std::vector<std::string> tags;
    /// How many times the state's clip has played: 2.5 is half-way through the third turn.
    float normalizedTime = 0;
    /// Of one turn, in seconds.
    float length = 0;

    bool IsTag(std::string_view tag) const;
};

/// A state is left at the moment that the fade to the next begins, and its exit comes before that one's
/// enter.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// Lists the fields that a graph sets.
    virtual void Describe(Fields&) {}

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Every later frame in the state.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    /// Also when the state is interrupted, the graph is swapped or reset, or the animator is hidden.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

using StateBehaviourFactory = std::unique_ptr<StateBehaviour> (*)();

bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory);

/// Throws on an unknown name or field.
std::unique_ptr<StateBehaviour> MakeStateBehaviour(std::string_view name, const DataTree& fields);

}  // namespace qf

/// Lets graphs name a behaviour; goes in its .cpp file, inside its namespace.
#define QF_STATE_BEHAVIOUR(Type)                                                            \
    [[maybe_unused]] static const bool Type##_IS_REGISTERED = ::qf::RegisterStateBehaviour( \
        #Type, []() -> std::unique_ptr<::qf::StateBehaviour> { return std::make_unique<Type>(); })
