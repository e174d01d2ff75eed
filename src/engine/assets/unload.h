/// Frees memory between two scenes.
#pragma once

namespace qf::Assets {

/// Forgets every cached asset that nothing else refers to, and gives the memory that freed back to the
/// system.
void UnloadUnused();

}  // namespace qf::Assets
