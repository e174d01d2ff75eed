/*
 * Walks the placed graphics from last to first and stops at the first that takes the touch, so
 * whatever lies behind it gets nothing.
 */
#include "engine/canvas/hit_test.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/placement.h"

namespace qf {

Handle<Node> HitTest(Vec2 pixel) {
    const std::vector<PlacedGraphic> graphics = PlaceGraphics();
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        const auto& [graphic, toScreen, context] = *placed;
        if (graphic->catchesTouches && context.catchesTouches && context.clip.Contains(pixel)) {
            // The touch is brought into the node's units here; a transform that can't be undone
            // makes the graphic unhittable.
            const std::optional<Vec2> point = toScreen.Undo(pixel);
            if (point && graphic->IsHitAt(*point)) {
                return &graphic->GetNode();
            }
        }
    }
    return nullptr;
}

bool IsOverUi(Vec2 pixel) {
    return static_cast<bool>(HitTest(pixel));
}

}  // namespace qf
