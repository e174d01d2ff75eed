/*
 * Turns template data into a padding: a two-item list such as [10, 4] becomes left 10, bottom 4,
 * right 10, top 4, and other data goes through the `Vec4` reader.
 */
#include "engine/canvas/padding.h"

#include "engine/scene/fields.h"

namespace qf {

void ReadValue(Padding& field, const DataTree& value) {
    if (value.IsList() && value.Items().size() == 2) {
        Vec2 axes;
        ReadValue(axes, value);
        field = {axes.x, axes.y, axes.x, axes.y};
        return;
    }
    Vec4 edges;
    ReadValue(edges, value);
    field = {edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace qf
