/// Blends weighted clips and writes the result to the nodes below one root.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/animated_property.h"

namespace qf {

/// Whatever weight the clips leave on a property goes to the value it had before it was first animated.
class Pose {
public:
    explicit Pose(Handle<Node> root) : root(std::move(root)) {}

    void Add(const Ref<AnimationClip>& clip, float time, float weight);

    /// Writes what has been added since the last call. What was written then and is not now is put back.
    /// Activating a node runs its hooks, which may use this pose again; it must outlive the call.
    void Apply();

private:
    struct Slot {
        AnimatedProperty property;
        Vec4 rest;
        Vec4 sum;
        Vec4 weights;
        Vec4 lastWeights;

        Vec4 Blended() const;
    };

    /// For each track of a clip, its slot; none when its target is missing.
    using Binding = std::vector<std::optional<std::size_t>>;

    const Binding& BindingOf(const Ref<AnimationClip>& clip);
    std::optional<std::size_t> SlotOf(const AnimationClip::Target& target);

    Handle<Node> root;
    std::vector<Slot> slots;
    std::map<Ref<AnimationClip>, Binding> bindings;
};

}  // namespace qf
