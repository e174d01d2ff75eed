/*
 * Builds the meshes of a radar chart and of the web behind it. Both turn a list of distances, one
 * for each axis, into corners around the origin, and share the helpers for a filled polygon and
 * for a band between two outlines. The chart works out its distances from its values, while the
 * background reads axis count, radius and offset from the chart whenever its mesh is filled. Fills
 * are added before lines, so that the lines lie on top.
 */
#include "ui/kit/widgets/rader_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/canvas/canvas_mesh.h"

namespace qf {

namespace {

Vec2 AxisDirection(std::size_t axis, std::size_t count) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(axis) / static_cast<float>(count);
    // With four axes, axis 1 has an angle of 90 degrees and gives (1, 0), which points right.
    return {std::sin(angle), std::cos(angle)};
}

void AddPolygon(CanvasMesh& mesh, const std::vector<float>& distances, Color color) {
    if (color.a <= 0 || distances.empty()) {
        return;
    }
    // Indices count from the start of the whole mesh, so the first free number is taken before any
    // vertex is added.
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    const auto count = static_cast<uint32_t>(distances.size());
    mesh.vertices.push_back({{}, color, {}});
    for (uint32_t axis = 0; axis < count; ++axis) {
        mesh.vertices.push_back({AxisDirection(axis, count) * distances[axis], color, {}});
        // The modulo joins the last corner to the first: with three axes, the third triangle is
        // centre, centre + 3, centre + 1.
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + axis, centre + 1 + (axis + 1) % count});
    }
}

// Both lists need the same length, since `inner` is read at each index of `outer`.
void AddBand(CanvasMesh& mesh, const std::vector<float>& outer, const std::vector<float>& inner,
             Color color) {
    if (color.a <= 0) {
        return;
    }
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto count = static_cast<uint32_t>(outer.size());
    for (uint32_t axis = 0; axis < count; ++axis) {
        mesh.vertices.push_back({AxisDirection(axis, count) * outer[axis], color, {}});
        mesh.vertices.push_back({AxisDirection(axis, count) * inner[axis], color, {}});
        // Outer and inner corners alternate, so each axis takes two numbers, and the two triangles
        // fill the strip from this axis to the next.
        const uint32_t here = first + 2 * axis;
        const uint32_t next = first + 2 * ((axis + 1) % count);
        mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, next + 1, next, here});
    }
}

}  // namespace

QF_COMPONENT(RaderChart);
QF_COMPONENT(RaderChartBG);

void RaderChart::Describe(Fields& fields) {
    fields("values", values);
    fields("fillColor", fillColor);
    fields("lineColor", lineColor);
    fields("lineThickness", lineThickness);
    fields("radius", radius);
    fields("offset", offset);
    fields("axes", axes);
}

void RaderChart::FillMesh(CanvasMesh& mesh) const {
    AddPolygon(mesh, Distances(radius), fillColor);
    // With a radius of 100, no offset and a thickness of 4, a value of 0.5 gives distances of 50
    // and 48, so the line is 2 wide there.
    AddBand(mesh, Distances(radius), Distances(radius - lineThickness), lineColor);
}

void RaderChart::SetValue(int index, float normalizeValue) {
    if (index >= 0 && index < axes) {
        // The list grows to the axis count but never shrinks, so values survive a lower count; new
        // places hold 0.
        values.resize(std::max<std::size_t>(values.size(), axes));
        values[index] = Clamp01(normalizeValue);
    }
}

void RaderChart::SetValues(std::span<const float> normalizeValues) {
    int index = 0;
    for (const float value : normalizeValues) {
        SetValue(index++, value);
    }
}

void RaderChart::SetValuesAndAxes(std::span<const float> normalizeValues) {
    // The count has to be set first, because SetValue ignores an index beyond it.
    axes = static_cast<int>(normalizeValues.size());
    SetValues(normalizeValues);
}

std::vector<float> RaderChart::Distances(float full) const {
    std::vector<float> distances = values;
    // Axes without a value count as 0, and a negative axis count gives an empty list, which draws
    // nothing.
    distances.resize(std::max(axes, 0));
    for (float& distance : distances) {
        // Clamped here as well, because values that come in through Describe do not pass SetValue.
        distance = Lerp(std::min(offset, radius), full, Clamp01(distance));
    }
    return distances;
}

void RaderChartBG::Describe(Fields& fields) {
    fields("raderChart", raderChart);
    fields("fillColor", fillColor);
    fields("lineColor", lineColor);
    fields("lineCount", lineCount);
    fields("lineThickness", lineThickness);
    fields("axesLineThickness", axesLineThickness);
}

void RaderChartBG::FillMesh(CanvasMesh& mesh) const {
    // AllAt uses the axis count as a vector size, so it must not be negative.
    if (!raderChart || raderChart->axes <= 0) {
        return;
    }
    AddPolygon(mesh, AllAt(raderChart->radius), fillColor);
    if (lineCount > 0 && lineThickness > 0) {
        AddRings(mesh);
    }
    if (axesLineThickness > 0 && lineColor.a > 0) {
        AddSpokes(mesh);
    }
}

void RaderChartBG::AddRings(CanvasMesh& mesh) const {
    for (int ring = 0; ring < lineCount; ++ring) {
        // Rings run inwards and stop short of the offset: radius 100, offset 20 and four lines
        // give 100, 80, 60 and 40.
        const float outer = Lerp(raderChart->radius, raderChart->offset,
                                 static_cast<float>(ring) / static_cast<float>(lineCount));
        AddBand(mesh, AllAt(outer), AllAt(outer - lineThickness), lineColor);
    }
    if (raderChart->offset > 0) {
        AddPolygon(mesh, AllAt(raderChart->offset), lineColor);
    }
}

void RaderChartBG::AddSpokes(CanvasMesh& mesh) const {
    for (int axis = 0; axis < raderChart->axes; ++axis) {
        // Spokes end at the inner edge of the outermost ring and are at most as thick as a ring.
        const Vec2 end = AxisDirection(axis, raderChart->axes) * (raderChart->radius - lineThickness);
        mesh.AddStroke(std::array{Vec2(), end}, std::min(axesLineThickness, lineThickness), lineColor);
    }
}

}  // namespace qf
