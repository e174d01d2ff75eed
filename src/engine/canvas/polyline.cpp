/*
 * Hands its points to the mesh as a single stroke and reports bounds that leave room for the
 * stroke's width.
 */
#include "engine/canvas/polyline.h"

#include <glm/common.hpp>

namespace qf {

QF_COMPONENT(Polyline);

void Polyline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", points);
    fields("thickness", thickness);
    fields("closed", closed);
}

void Polyline::FillMesh(CanvasMesh& mesh) const {
    mesh.AddStroke(points, thickness, color, closed);
}

Rect Polyline::Bounds() const {
    // Starting from the first point keeps the pivot out of the bounds unless the line reaches it.
    Vec2 min = points.empty() ? Vec2() : points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Points (0, 0) and (10, 0) with thickness 4 give min (-4, -4) and size (18, 8).
    return {min - thickness, max - min + 2 * thickness};
}

}  // namespace qf
