/// Builds the cats, the stadium and the banners of a half behind the loading screen.
#pragma once

#include "match/scene/scene_simulation_state.h"

namespace qf::SceneHelper {

/// Opens the loading screen, fills the rest of `param` (the teams' pictures from the badges of
/// `loadConfig`), loads the stadium's lighting scene and opens the match on top of it. The screen should be
/// covered already.
void LoadSimulationScene(SceneSimulationState::StateParam param, SceneSimulationState::LoadConfig loadConfig);

}  // namespace qf::SceneHelper
