/*
 * Gives layout groups their list of children, the alignment of content and the placing of a child
 * along one axis.
 */
#include "engine/canvas/layout_group.h"

namespace qf {

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
}

std::vector<LayoutGroup::Member> LayoutGroup::Members() const {
    std::vector<Member> members;
    for (const auto& child : GetNode().OwnedChildren()) {
        // A list that is refilled measures right at once, though its old rows last until the frame ends.
        if (!child->ActiveSelf() || child->IsDestroyPending()) {
            continue;
        }
        const LayoutElement* element = child->GetComponent<LayoutElement>().Get();
        // A disabled element counts as none, so even its `ignoreLayout` has no effect.
        if (element == nullptr || !element->Enabled()) {
            members.push_back({child.get()});
        } else if (!element->ignoreLayout) {
            members.push_back({child.get(), element});
        }
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const {
    return (GetNode().Size() - padding.Total())[IndexOf(axis)];
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // With a share of 0.5, content of 100 in a room of 300 starts at 100. Content larger than the
    // room can start below zero.
    return (Room(axis) - size) * SpareShares(align)[IndexOf(axis)];
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float size) const {
    const Vec2 topLeft(0, 1);
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // Moving the anchors may alter the size, so it is put back; the axis not being placed
        // keeps its extent.
        const Vec2 ownSize = child.Size();
        child.SetAnchors(topLeft, topLeft);
        child.SetSize(ownSize);
    }
    SetSizeAlong(child, axis, size);

    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::X) {
        position.x = padding.left + start + size * child.Pivot().x;
    } else {
        // Y points up and the pivot counts from the bottom: start 10, size 40 and pivot 0.5
        // without padding give -30.
        position.y = -(padding.top + start + size * (1 - child.Pivot().y));
    }
    if (position != child.AnchoredPosition()) {
        child.SetAnchoredPosition(position);
    }
}

}  // namespace qf
