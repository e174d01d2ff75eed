/*
 * Computes the cells anew from the template's size at each update, so the stretching never adds
 * up.
 */
#include "ui/kit/fitters/auto_adjust_grid.h"

#include <cmath>

namespace qf {

QF_COMPONENT(AutoAdjustGridLayoutGroup);

void AutoAdjustGridLayoutGroup::OnCreated() {
    grid = GetComponent<GridLayout>();
    cellSize = grid->cellSize;
    Update();
}

void AutoAdjustGridLayoutGroup::Update() {
    const int axis = grid->startAxis == GridLayout::StartAxis::Horizontal ? 0 : 1;
    const float gap = grid->spacing[axis];
    // One gap more, since n cells have only n - 1 gaps between them.
    const float room = (GetNode().Size() - grid->padding.Total())[axis] + gap;
    const float pitch = cellSize[axis] + gap;
    if (cellSize[axis] <= 0 || pitch <= 0 || room < pitch) {
        grid->cellSize = cellSize;
        return;
    }
    // With cells of 100, a gap of 10 and 350 inside the padding, `room` is 360; three cells fit,
    // and each becomes 110.
    const float stretched = room / std::floor(room / pitch) - gap;
    grid->cellSize = cellSize * (stretched / cellSize[axis]);
}

}  // namespace qf
