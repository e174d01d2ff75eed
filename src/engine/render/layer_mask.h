/// A choice of node layers: bit n stands for layer n.
#pragma once

#include <limits>

namespace qf {

using LayerMask = int;

inline constexpr LayerMask ALL_LAYERS = -1;

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < std::numeric_limits<unsigned>::digits ? static_cast<LayerMask>(1U << layer)
                                                                       : 0;
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace qf
