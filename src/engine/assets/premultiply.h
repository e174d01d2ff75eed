/// Channels times their alpha, as the screen and the atlas take pictures.
#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/texture.h"

namespace qf {

/// `channel * alpha / 255`, rounded, without a division or a branch. Alpha 0 gives black and alpha 255
/// keeps the channel.
inline std::uint8_t TimesAlpha(unsigned channel, unsigned alpha) {
    constexpr unsigned FULL = 255;
    const unsigned product = (channel * alpha) + (FULL / 2);
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

/// Every colour channel of `from` times its alpha, into as many pixels at `to`; alpha stays.
void Premultiply(std::span<const Color32> from, Color32* to);

}  // namespace qf
