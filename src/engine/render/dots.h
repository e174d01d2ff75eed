/// White round pictures that need no asset, for shadows and plain particles.
#pragma once

#include "engine/assets/texture.h"

namespace qf::Dots {

const Ref<Texture>& Crisp();
/// Solid in the middle, fading out towards its edge.
const Ref<Texture>& Soft();

}  // namespace qf::Dots
