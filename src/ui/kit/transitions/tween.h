/// The toolkit's name for the engine's tweens: `Tween::MoveTo`, `MoveFrom` and `ScaleTo`.
#pragma once

#include "engine/animation/tweens.h"

namespace qf::Vusk {

namespace Tween = Tweens;

}  // namespace qf::Vusk
