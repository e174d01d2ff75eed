/// Stretches the cells of the grid beside it, so that a whole number of them fills each line.
#pragma once

#include "engine/canvas/grid_layout.h"

namespace qf {

class AutoAdjustGridLayoutGroup : public Component {
protected:
    void OnCreated() override;
    void Update() override;

private:
    Handle<GridLayout> grid;
    /// As the template has it.
    Vec2 cellSize;
};

}  // namespace qf
