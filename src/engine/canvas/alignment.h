/// Where something stands inside a larger rectangle.
#pragma once

#include "engine/base/math.h"

namespace qf {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the spare room that lie to the left and above.
inline Vec2 SpareShares(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5F;
}

}  // namespace qf
