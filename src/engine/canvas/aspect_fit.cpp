/*
 * Derives one side of a node from the other, or both from the parent, at a fixed ratio. The modes
 * that take one side from the other act in Measure, and the modes that look at the parent act in
 * Arrange.
 */
#include "engine/canvas/aspect_fit.h"

#include <algorithm>

#include "engine/canvas/image.h"

namespace qf {

QF_COMPONENT(AspectFit);

void AspectFit::Describe(Fields& fields) {
    fields("mode", mode);
    fields("ratio", ratio);
}

float AspectFit::Ratio() const {
    if (ratio > 0) {
        return ratio;
    }
    const Handle<Image> image = GetComponent<Image>();
    return image && image->sprite ? image->sprite->Size().x / image->sprite->Size().y : 1;
}

void AspectFit::Measure(Axis axis) {
    const Vec2 size = GetNode().Size();
    if (mode == Mode::HeightFromWidth && axis == Axis::Y) {
        SetSizeAlong(GetNode(), axis, size.x / Ratio());
    } else if (mode == Mode::WidthFromHeight && axis == Axis::X) {
        SetSizeAlong(GetNode(), axis, size.y * Ratio());
    }
}

void AspectFit::Arrange(Axis /*axis*/) {
    const Node* parent = GetNode().ParentNode();
    if (parent == nullptr || (mode != Mode::FitInParent && mode != Mode::CoverParent)) {
        return;
    }
    const Vec2 room = parent->Size();
    // In a room of 200 by 100 with a ratio of 1, fitting gives min(200, 100), a square of 100, and
    // covering gives a square of 200.
    const float width =
        mode == Mode::FitInParent ? std::min(room.x, room.y * Ratio()) : std::max(room.x, room.y * Ratio());
    SetSizeAlong(GetNode(), Axis::X, width);
    SetSizeAlong(GetNode(), Axis::Y, width / Ratio());
}

}  // namespace qf
