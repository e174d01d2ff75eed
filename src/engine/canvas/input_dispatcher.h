/// A scene's switch for all touches on the UI: while it is disabled no control hears of any.
#pragma once

#include "engine/scene/component.h"

namespace qf {

/// Touches are dispatched in a scene without one too.
class InputDispatcher : public Component {
public:
    /// Sends this frame's touches to their handlers; happens by itself before every update.
    static void Dispatch();

protected:
    void OnCreated() override;
};

}  // namespace qf
