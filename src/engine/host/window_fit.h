/// Sizes and places the first window so that all of it, its frame included, lies on the part of the desktop
/// that panels leave free.
#pragma once

#include "engine/base/math.h"

namespace qf {

/// A rectangle of the desktop, in its own units: the top left corner, y down.
struct DesktopRect {
    Vec2i corner;
    Vec2i size;

    bool operator==(const DesktopRect&) const = default;
};

/// How far the window manager's frame reaches out of the window's own area on each side.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsKnown() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// The window's own area: `wanted` when it fits with its frame into `usable`, else the largest of the same
/// shape that does, but never smaller than `smallest`. The framed window stands in the middle of `usable`;
/// one too large for it keeps its title bar on the desktop.
DesktopRect FitFirstWindow(Vec2i wanted, Vec2i smallest, DesktopRect usable, WindowFrame frame);

}  // namespace qf
