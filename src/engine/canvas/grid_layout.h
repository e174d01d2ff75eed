/// Places children in cells of one size, from the top left.
#pragma once

#include "engine/canvas/layout_group.h"

namespace qf {

class GridLayout : public LayoutGroup {
public:
    enum class StartAxis { Horizontal, Vertical };

    GridLayout() { align = Alignment::Top; }

    void Describe(Fields& fields) override;
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Horizontal fills a row before it begins the next; vertical fills columns.
    StartAxis startAxis = StartAxis::Horizontal;
    /// The cells in a full row (or column); 0 for as many as fit.
    int count = 0;
    /// Puts the cells of a line that is not full in its middle.
    bool centersLastLine = false;

private:
    Axis FillingAxis() const { return startAxis == StartAxis::Horizontal ? Axis::X : Axis::Y; }
    int CellsInLine() const;
    float Extent(Axis axis, int members) const;
};

}  // namespace qf
