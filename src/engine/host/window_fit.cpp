#include "engine/host/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace qf {
namespace {

/// The largest size of the shape of `wanted` within `room`, or `wanted` itself when that fits.
Vec2i LargestWithin(Vec2i wanted, Vec2i room) {
    if (wanted.x <= room.x && wanted.y <= room.y) {
        return wanted;
    }
    // In 64 bits: a desktop's height times a width would pass 2^31 only on absurd screens, but costs nothing.
    const int64_t byHeight = static_cast<int64_t>(room.y) * wanted.x / wanted.y;
    if (byHeight <= room.x) {
        return {static_cast<int>(byHeight), room.y};
    }
    return {room.x, static_cast<int>(static_cast<int64_t>(room.x) * wanted.y / wanted.x)};
}

}  // namespace

bool FitsWithAnyFrame(Vec2i wanted, DesktopRect usable) {
    return wanted.x + WIDEST_FRAME.left + WIDEST_FRAME.right <= usable.size.x &&
           wanted.y + WIDEST_FRAME.top + WIDEST_FRAME.bottom <= usable.size.y;
}

DesktopRect FitFirstWindow(Vec2i wanted, Vec2i smallest, DesktopRect usable, WindowFrame frame) {
    wanted = glm::max(wanted, 1);
    const Vec2i framing{frame.left + frame.right, frame.top + frame.bottom};
    const Vec2i room = glm::max(usable.size - framing, 0);
    const Vec2i size = glm::max(LargestWithin(wanted, room), glm::min(smallest, wanted));
    const Vec2i spare = glm::max(room - size, 0);
    return {usable.corner + Vec2i{frame.left, frame.top} + spare / 2, size};
}

}  // namespace qf
