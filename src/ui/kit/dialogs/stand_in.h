/// A window opened from another can stand in for it, so that one title and one close button show.
#pragma once

#include <vector>

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace qf {

/// On a window that others stand in for: while any of them is there, the window is not drawn and lets
/// touches through. It stays active, so that it keeps following the game and a change of language.
class CoveredWindow : public Component, public CanvasModifier {
public:
    void Modify(CanvasContext& context) const override;
    /// Whether a window that stands in for this one is still there.
    bool IsCovered() const;

private:
    friend void StandIn(Node& front, Node& covered);

    std::vector<Handle<Node>> fronts;
};

/// `front` stands in for `covered` until `front` is destroyed; then `covered` shows again, unless another
/// window still stands in for it. Either may go first, and stand-ins nest.
void StandIn(Node& front, Node& covered);

}  // namespace qf
