/*
 * Connects a clip's target to one live value and moves that value in and out as a Vec4. Bind walks
 * from the root to the node, and for a component field it also stores the field's typed address.
 * Get packs the current value into four parts and Set unpacks four parts into the value's own
 * type, both switching on the kind that Bind recorded. The node and field are held as raw
 * pointers, so IsAlive has to be checked before either call.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/node_tree.h"

namespace qf {
namespace {

using Property = AnimationClip::Property;

// Floats, ints and bools all come here as doubles. The number fills all four parts, though Unpack
// reads back only x.
Vec4 Pack(double number) {
    return Vec4(static_cast<float>(number));
}

Vec4 Pack(Vec2 vector) {
    return {vector, 0, 0};
}

Vec4 Pack(Vec3 vector) {
    return {vector, 0};
}

Vec4 Pack(Vec4 vector) {
    return vector;
}

Vec4 Pack(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::same_as<T, bool>) {
        // A blend between false and true passes through fractions, so 0.4 reads as false and 0.5
        // as true.
        return value.x >= 0.5F;
    } else if constexpr (std::same_as<T, int>) {
        return RoundToInt(value.x);
    } else if constexpr (std::floating_point<T>) {
        return value.x;
    } else if constexpr (std::same_as<T, Color>) {
        // An ease that overshoots can push a channel out of range, so 1.2 is stored as 1.
        return {Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a)};
    } else {
        return T(value);
    }
}

/// Stores the field's address if it is of one of the variant's types.
template <class... Types>
bool TakeAddress(const Field& field, std::variant<Types*...>& address) {
    // The fold stops at the first type that matches. The comma turns the assignment into true, and
    // with no match the address is left untouched.
    return ((field.As<Types>() != nullptr && (address = field.As<Types>(), true)) || ...);
}

Node* FindNode(Node& root, std::string_view path) {
    Node* node = &root;
    while (node != nullptr && !path.empty()) {
        // For "arm/hand" this takes "arm" and drops four characters, then takes "hand", where the
        // min stops the removal at the end of the path. An empty path or "." stays on the current
        // node.
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name != ".") {
            node = node->FindDeep(name).Get();
        }
    }
    return node;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Bind(Node& root, const AnimationClip::Target& target) {
    Node* node = FindNode(root, target.node);
    if (node == nullptr) {
        return std::nullopt;
    }
    AnimatedProperty property(*node, target.property);
    if (target.property != Property::Field) {
        return property;
    }

    Component* component = NodeTree::FindComponent(*node, FindComponentFactory(target.component));
    if (component == nullptr) {
        return std::nullopt;
    }
    Fields fields;
    const Field* field = fields.Of(*component).Find(target.field);
    if (field == nullptr || !TakeAddress(*field, property.field)) {
        Log::Error("{}: {}.{} cannot be animated", node->Path(), target.component, target.field);
        return std::nullopt;
    }
    // The field's address lies inside the component, so life is now tracked by the component
    // rather than by the node set in the constructor.
    property.owner = component;
    return property;
}

Vec4 AnimatedProperty::Get() const {
    switch (kind) {
        case Property::Position:
            return Pack(node->LocalPosition());
        case Property::Rotation:
            return Pack(ToEuler(node->LocalRotation()));
        case Property::Orientation: {
            const Quat& rotation = node->LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Property::Scale:
            return Pack(node->LocalScale());
        case Property::At:
            return Pack(node->AnchoredPosition());
        case Property::Size:
            return Pack(node->SizeDelta());
        case Property::Active:
            return Pack(node->ActiveSelf());
        case Property::Field:
            break;
    }
    return std::visit([](const auto* address) { return Pack(*address); }, field);
}

void AnimatedProperty::Set(Vec4 value) const {
    switch (kind) {
        case Property::Position:
            return node->SetLocalPosition(value);
        case Property::Rotation:
            return node->SetLocalRotation(FromEuler(value));
        case Property::Orientation:
            // The parts are kept as x, y, z, w, but the constructor takes w first. Blending part
            // by part shortens a quaternion, so it is brought back to unit length before use.
            return node->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Property::Scale:
            return node->SetLocalScale(value);
        case Property::At:
            return node->SetAnchoredPosition(value);
        case Property::Size:
            return node->SetSizeDelta(value);
        case Property::Active:
            return node->SetActive(Unpack<bool>(value));
        case Property::Field:
            return std::visit([value]<class T>(T* address) { *address = Unpack<T>(value); }, field);
    }
}

}  // namespace qf
