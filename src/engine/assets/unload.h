/// Frees memory between two scenes.
#pragma once

namespace qf::Assets {

/// Forgets every cached asset that nothing else refers to.
void UnloadUnused();

}  // namespace qf::Assets
