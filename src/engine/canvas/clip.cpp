/*
 * Narrows the context's clip to its node's padded rectangle.
 */
#include "engine/canvas/clip.h"

namespace qf {

QF_COMPONENT(Clip);

void Clip::Describe(Fields& fields) {
    fields("padding", padding);
}

void Clip::Modify(CanvasContext& context) const {
    if (Enabled()) {
        const Rect window = padding.Shrink(GetNode().LocalRect());
        // A rotated node clips by the upright box around it, not by its slanted edges.
        context.clip = context.clip.Intersect(Affine::From(GetNode().LocalToWorld()).Bounds(window));
    }
}

}  // namespace qf
