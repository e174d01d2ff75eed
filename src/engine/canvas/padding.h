/// Distances from the four edges of a rectangle.
#pragma once

#include "engine/base/data_tree.h"
#include "engine/base/math.h"

namespace qf {

struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.size - Total()}; }
};

/// Templates write one number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
void ReadValue(Padding& field, const DataTree& value);

}  // namespace qf
