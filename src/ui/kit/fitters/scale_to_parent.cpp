/*
 * Divides the parent's width by the node's own: a node of 720 in a parent of 1080 is scaled by
 * 1.5, its height included.
 */
#include "ui/kit/fitters/scale_to_parent.h"

namespace qf {

QF_COMPONENT(ScaleToParent);

void ScaleToParent::Arrange(Axis axis) {
    Node& node = GetNode();
    if (axis != Axis::X || node.ParentNode() == nullptr || node.Size().x <= 0) {
        return;
    }
    const float factor = node.ParentNode()->Size().x / node.Size().x;
    if (factor != node.LocalScale().x) {
        node.SetLocalScale({factor, factor, 1});
    }
}

}  // namespace qf
