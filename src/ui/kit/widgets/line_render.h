/// An open line through a list of points.
#pragma once

#include <vector>

#include "engine/canvas/polyline.h"

namespace qf {

class LineRender : public Polyline {
public:
    LineRender() { thickness = 1; }

    void SetPoint(std::vector<Vec2> all) { points = std::move(all); }
    void AddPoint(const std::vector<Vec2>& more) { points.insert(points.end(), more.begin(), more.end()); }
};

}  // namespace qf
