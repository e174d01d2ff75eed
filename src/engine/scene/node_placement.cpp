/*
 * Works out where a node lies and how large it is from its own offset, rotation, scale, anchors
 * and size delta, together with the size, pivot and matrix of its parent. Setters change those
 * inputs and mark cached results as stale; `Size` and `LocalToWorld` recompute on the next read,
 * asking the parent first. A stale mark spreads to the children, because their results build on
 * this node's. A change of size marks the matrices too, since children hang from anchor points
 * inside the rectangle.
 */
#include "engine/scene/component.h"

namespace qf {

Vec3 Node::LocalPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 value) {
    offset = value - Vec3(AnchorPoint(), 0);
    InvalidateWorld();
}

void Node::SetLocalRotation(const Quat& value) {
    rotation = value;
    InvalidateWorld();
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    InvalidateWorld();
}

void Node::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Quat Node::Rotation() const {
    return parent != nullptr ? parent->Rotation() * rotation : rotation;
}

void Node::SetRotation(const Quat& worldRotation) {
    // Undoes the parent's turn from the left, the reverse of `Rotation`; the conjugate is the
    // inverse only for unit quaternions.
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * worldRotation : worldRotation);
}

Vec3 Node::WorldScale() const {
    return parent != nullptr ? parent->WorldScale() * scale : scale;
}

void Node::LookAt(Vec3 target, Vec3 up) {
    // A node standing on the target has no direction to look in.
    if (target != Position()) {
        SetRotation(LookRotation(target - Position(), up));
    }
}

const Mat4& Node::LocalToWorld() const {
    if (worldStale) {
        const Mat4 local = Compose(LocalPosition(), rotation, scale);
        world = parent != nullptr ? parent->LocalToWorld() * local : local;
        worldStale = false;
    }
    return world;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return LocalToWorld() * Vec4(local, 1);
}

Vec3 Node::InverseTransformPoint(Vec3 worldPoint) const {
    return Inverse(LocalToWorld()) * Vec4(worldPoint, 1);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min != anchorMin || max != anchorMax) {
        anchorMin = min;
        anchorMax = max;
        InvalidateSize();
        TouchLayout();
    }
}

void Node::SetPivot(Vec2 value) {
    if (value != pivot) {
        pivot = value;
        InvalidateWorld();
        TouchLayout();
    }
}

void Node::SetAnchoredPosition(Vec2 value) {
    if (value != Vec2(offset)) {
        offset = Vec3(value, offset.z);
        InvalidateWorld();
    }
}

void Node::SetSizeDelta(Vec2 value) {
    if (value != sizeDelta) {
        sizeDelta = value;
        InvalidateSize();
        TouchLayout();
    }
}

Vec2 Node::Size() const {
    if (sizeStale) {
        // Equal anchors leave `sizeDelta` as the size itself; anchors 0 to 1 in a parent 200 wide
        // with a delta of -30 give 170.
        size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
        sizeStale = false;
    }
    return size;
}

void Node::SetSize(Vec2 value) {
    SetSizeDelta(value - ParentSize() * (anchorMax - anchorMin));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // With a pivot of 0.5, offsets 10 and -20 give a delta of -30 and a position of 10 - 30 * 0.5
    // = -5.
    SetAnchoredPosition(min + (max - min) * pivot);
}

void Node::StretchToParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({}, {});
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // Under rotation any corner can be the outermost, so all four count.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = TransformPoint(Vec3(local.min + local.size * corner, 0));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Vec2 Node::ParentSize() const {
    return parent != nullptr ? parent->Size() : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (parent == nullptr) {
        return {};
    }
    // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, both anchors at 0
    // give -100.
    return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

// A fresh value is always computed from fresh parents, so everything below a stale node is stale too.

void Node::InvalidateWorld() {
    if (!std::exchange(worldStale, true)) {
        for (const auto& child : children) {
            child->InvalidateWorld();
        }
    }
}

void Node::InvalidateSize() {
    InvalidateWorld();
    if (!std::exchange(sizeStale, true)) {
        for (const auto& child : children) {
            child->InvalidateSize();
        }
    }
}

}  // namespace qf
