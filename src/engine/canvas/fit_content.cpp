/*
 * Sizes its node, on the axes switched on, to what the content beside it prefers; without content
 * the size is left alone.
 */
#include "engine/canvas/fit_content.h"

#include <algorithm>

namespace qf {

QF_COMPONENT(FitContent);

void FitContent::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
    fields("min", min);
    fields("max", max);
}

void FitContent::Measure(Axis axis) {
    if (!(axis == Axis::X ? width : height)) {
        return;
    }
    if (const Handle<LayoutContent> content = GetComponent<LayoutContent>()) {
        const float size = std::max(content->PreferredSize(axis), min[IndexOf(axis)]);
        const float limit = max[IndexOf(axis)];
        // The limit is applied last and beats the minimum: 100 at least and 80 at most gives 80.
        SetSizeAlong(GetNode(), axis, limit > 0 ? std::min(size, limit) : size);
    }
}

}  // namespace qf
