/// The lobby's cut-scenes, which play over everything else.
#pragma once

#include <string>

#include "core/loading/resource_loader.h"
#include "engine/scene/component.h"

namespace qf {

/// A template of "animations/Lobby/" and what it leads to.
struct CutScene {
    std::string name;
    /// Fills the cut-scene in as it starts.
    OnNewUI onStart;
    /// Runs when the cut-scene signals its end, or in its place when its bundle cannot be downloaded, so that
    /// what it leads to shows all the same. A cut-scene without an `AnimationSignalReceiver` never ends.
    Action onEnd;
};

void PlayCutScene(CutScene cutScene, Owner owner);

/// Hides the current window and, when there is one, the header, such as under a cut-scene. The action runs
/// `onEnd` and then shows both again.
Action HideWindowAndHeader(const Handle<Component>& header, Action onEnd);

}  // namespace qf
