/// Places children one after the other: `RowLayout` from the left, `ColumnLayout` from the top.
#pragma once

#include "engine/canvas/layout_group.h"

namespace qf {

class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0;
    /// Along the line the children share the room equally; across it each gets all of it.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    LineLayout(Axis direction, Alignment defaultAlignment) : direction(direction) {
        align = defaultAlignment;
    }

private:
    struct Claim {
        Node* node = nullptr;
        float size = 0;
        float share = 0;
    };

    std::vector<Claim> Claims(Axis axis) const;
    float Length(const std::vector<Claim>& claims) const;

    Axis direction;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::X, Alignment::Left) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Y, Alignment::Top) {}
};

}  // namespace qf
