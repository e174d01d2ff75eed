/// One property of a live node or component, read and written as up to four numbers.
#pragma once

#include <optional>
#include <variant>

#include "engine/animation/animation_clip.h"

namespace qf {

class AnimatedProperty {
public:
    /// None when the target's node or component is not at or below `root`, or its field is no number.
    static std::optional<AnimatedProperty> Bind(Node& root, const AnimationClip::Target& target);

    AnimationClip::Property Kind() const { return kind; }
    bool IsAlive() const { return owner.IsAlive(); }

    /// Only while it is alive.
    Vec4 Get() const;
    void Set(Vec4 value) const;

    bool IsSameAs(const AnimatedProperty& other) const {
        return owner == other.owner && kind == other.kind && field == other.field;
    }

private:
    using FieldAddress = std::variant<float*, double*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*>;

    AnimatedProperty(Node& node, AnimationClip::Property kind) : owner(node), node(&node), kind(kind) {}

    Owner owner;
    Node* node;
    AnimationClip::Property kind;
    FieldAddress field;
};

}  // namespace qf
