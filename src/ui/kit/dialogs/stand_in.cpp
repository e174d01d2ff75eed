/*
 * Hides a window while another stands in for it. `StandIn` records the front on the covered
 * window, and `Modify` checks the recorded handles whenever it is called. A front that goes needs
 * no call to bring the window back, since its handle then tests as empty.
 */
#include "ui/kit/dialogs/stand_in.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/selectable.h"

namespace qf {

QF_COMPONENT(CoveredWindow);

void CoveredWindow::Modify(CanvasContext& context) const {
    if (IsCovered()) {
        context.tint.a = 0;
        context.catchesTouches = false;
    }
}

bool CoveredWindow::IsCovered() const {
    return std::ranges::any_of(fronts, [](const Handle<Node>& front) { return static_cast<bool>(front); });
}

void StandIn(Node& front, Node& covered) {
    if (front.IsWithin(covered)) {
        Log::Warning("{} cannot stand in for {}, which holds it", front.Path(), covered.Path());
        return;
    }
    const Handle<CoveredWindow> window = covered.GetOrAddComponent<CoveredWindow>();
    // Drops the handles of fronts that are gone, so the list does not grow with each opening.
    std::erase_if(window->fronts, [](const Handle<Node>& gone) { return !gone; });
    window->fronts.emplace_back(&front);
    // Keys no longer reach a field or button of the window once it is out of sight.
    if (const Handle<Selectable> selected = Selectable::Selected();
        selected && selected->GetNode().IsWithin(covered)) {
        Selectable::SetSelected(nullptr);
    }
}

}  // namespace qf
