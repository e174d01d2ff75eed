/// A radar chart: a polygon of values, and the web behind it. The first axis points up, and the rest follow
/// clockwise.
#pragma once

#include <span>
#include <vector>

#include "engine/canvas/graphic.h"

namespace qf {

class RaderChart : public Graphic {
public:
    RaderChart() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;

    /// Values are kept within 0 to 1; those beyond the axes are ignored.
    void SetValue(int index, float normalizeValue);
    void SetValues(std::span<const float> normalizeValues);
    void SetValuesAndAxes(std::span<const float> normalizeValues);

    Color fillColor;
    Color lineColor = Color::CLEAR;
    /// At a value of 1; the outline narrows with the value.
    float lineThickness = 0;
    /// The distances of the values 1 and 0 from the centre.
    float radius = 1;
    float offset = 0;
    int axes = 3;

private:
    /// One for each axis, for a value of 1 that lies at `full`.
    std::vector<float> Distances(float full) const;

    std::vector<float> values;
};

class RaderChartBG : public Graphic {
public:
    RaderChartBG() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void FillMesh(CanvasMesh& mesh) const override;

    Color fillColor;
    Color lineColor;

private:
    void AddRings(CanvasMesh& mesh) const;
    void AddSpokes(CanvasMesh& mesh) const;
    std::vector<float> AllAt(float distance) const { return std::vector<float>(raderChart->axes, distance); }

    Handle<RaderChart> raderChart;
    int lineCount = 0;
    float lineThickness = 1;
    float axesLineThickness = 1;
};

}  // namespace qf
