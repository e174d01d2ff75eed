/*
 * Marks the context grey while enabled, and otherwise leaves the flag as it was.
 */
#include "ui/kit/buttons/grey_look.h"

namespace qf {

QF_COMPONENT(GreyLook);

void GreyLook::Modify(CanvasContext& context) const {
    if (Enabled()) {
        context.isGrey = true;
    }
}

}  // namespace qf
