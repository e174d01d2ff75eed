/// Turns the coverage of a shape into distances to its edge, which stay sharp at any scale.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qf {

/// One byte a pixel: 255 is `spread` pixels inside the edge, 0 as far outside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height,
                                       float spread);

}  // namespace qf
