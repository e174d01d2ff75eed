/// A smooth line through points, which are in the node's units from its pivot.
#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace qf {

class Polyline : public Graphic {
public:
    Polyline() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;
    Rect Bounds() const override;

    std::vector<Vec2> points;
    float thickness = 4;
    bool closed = false;
};

}  // namespace qf
