/*
 * Works out how many cells make a line, and from that both the grid's preferred size and each
 * child's cell. `Extent` serves `PreferredSize` and `Arrange` alike, so the size asked for matches
 * the block that is aligned.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>

namespace qf {
namespace {

/// Cells that were sized to fill a line exactly must still fit it after rounding.
constexpr float TOLERANCE = 0.01F;

}  // namespace

QF_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("startAxis", startAxis);
    fields("count", count);
    fields("centersLastLine", centersLastLine);
}

int GridLayout::CellsInLine() const {
    if (count > 0) {
        return count;
    }
    const int along = IndexOf(FillingAxis());
    // The floor of 1 keeps the division valid when cell and spacing add up to nothing.
    const float pitch = std::max(cellSize[along] + spacing[along], 1.0F);
    // The last cell needs no spacing after it, so one spacing is added to the room: a room of 320
    // with cells of 100 and spacing 10 gives 330 / 110, or 3 cells.
    return std::max(ToInt((Room(FillingAxis()) + spacing[along] + TOLERANCE) / pitch), 1);
}

/// A line counts as full even when it isn't, so that a few cells stand where they would among many.
float GridLayout::Extent(Axis axis, int members) const {
    const int inLine = CellsInLine();
    const int lines = members / inLine + (members % inLine > 0 ? 1 : 0);
    const auto cells = static_cast<float>(axis == FillingAxis() ? inLine : lines);
    // Takes off the spacing after the last cell; without members there are no lines, and the
    // result would drop below zero.
    return std::max((cells * (cellSize + spacing) - spacing)[IndexOf(axis)], 0.0F);
}

float GridLayout::PreferredSize(Axis axis) const {
    return Extent(axis, static_cast<int>(Members().size())) + padding.Total()[IndexOf(axis)];
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Member> members = Members();
    const int inLine = CellsInLine();
    const float start = AlignedStart(axis, Extent(axis, static_cast<int>(members.size())));
    const float pitch = (cellSize + spacing)[IndexOf(axis)];
    const int inShortLine = static_cast<int>(members.size()) % inLine;
    int index = 0;
    for (const Member& member : members) {
        auto cell = static_cast<float>(axis == FillingAxis() ? index % inLine : index / inLine);
        // With 7 members and 3 in a line, the last one moves by (3 - 1) / 2 = 1 cell, to the
        // middle. A full last line leaves `inShortLine` at 0, so nothing moves.
        if (centersLastLine && axis == FillingAxis() && index >= std::ssize(members) - inShortLine) {
            cell += static_cast<float>(inLine - inShortLine) / 2;
        }
        Place(*member.node, axis, start + pitch * cell, cellSize[IndexOf(axis)]);
        ++index;
    }
}

}  // namespace qf
