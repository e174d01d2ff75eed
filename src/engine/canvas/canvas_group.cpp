/*
 * Multiplies an enabled group's clamped alpha into the context's tint.
 */
#include "engine/canvas/canvas_group.h"

namespace qf {

QF_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("catchesTouches", catchesTouches);
}

void CanvasGroup::Modify(CanvasContext& context) const {
    if (Enabled()) {
        context.tint.a *= Clamp01(alpha);
        // A group can take touches away here but cannot give them back.
        context.catchesTouches &= catchesTouches;
    }
}

}  // namespace qf
